-- 1099 database: payers (the filers, with their Form 1096 contact and the
-- transmitter data of electronic filing) and each payer's payees. Texts are
-- stored upper case, tax ids and phones as bare digits. Deleting a payer
-- deletes its payees.
-- Columns other than the keys take a Null that a row from another file
-- brings with it (the program reads it as an empty text, 0 or No); the
-- program itself always writes a value.
CREATE TABLE Payers (
  PayerNo LONG PRIMARY KEY NOT NULL,
  PayerName1 TEXT(40) COLLATE NOCASE DEFAULT '',
  PayerName2 TEXT(40) COLLATE NOCASE DEFAULT '',
  Pyr_IdType TEXT(1) COLLATE NOCASE DEFAULT '',
  Pyr_TaxId TEXT(9) COLLATE NOCASE DEFAULT '',
  Payer_Str TEXT(40) COLLATE NOCASE DEFAULT '',
  Payer_City TEXT(29) COLLATE NOCASE DEFAULT '',
  Payer_ST TEXT(2) COLLATE NOCASE DEFAULT '',
  Payer_ZIP TEXT(9) COLLATE NOCASE DEFAULT '',
  FATCA YESNO DEFAULT 0,
  PayerPhone TEXT(10) COLLATE NOCASE DEFAULT '',
  StateID TEXT(17) COLLATE NOCASE DEFAULT '',
  ContactName TEXT(20) COLLATE NOCASE DEFAULT '',
  ContactPhone TEXT(10) COLLATE NOCASE DEFAULT '',
  ContactFax TEXT(10) COLLATE NOCASE DEFAULT '',
  ContactEmail TEXT(25) COLLATE NOCASE DEFAULT '',
  SignersName TEXT(25) COLLATE NOCASE DEFAULT '',
  SignersTitle TEXT(20) COLLATE NOCASE DEFAULT '',
  TCC TEXT(5) COLLATE NOCASE DEFAULT '',
  Payernmcon TEXT(4) COLLATE NOCASE DEFAULT '',
  ForCorpInd YESNO DEFAULT 0,
  XferAgent YESNO DEFAULT 0,
  TransName1 TEXT(40) COLLATE NOCASE DEFAULT '',
  TransName2 TEXT(40) COLLATE NOCASE DEFAULT '',
  TransAddrs TEXT(40) COLLATE NOCASE DEFAULT '',
  TransCity TEXT(29) COLLATE NOCASE DEFAULT '',
  TransSt TEXT(2) COLLATE NOCASE DEFAULT '',
  Trans_Zip TEXT(9) COLLATE NOCASE DEFAULT ''
);
-- A payer is entered once: one row per TIN type and TIN.
CREATE UNIQUE INDEX PayersTaxId ON Payers (Pyr_IdType, Pyr_TaxId) WHERE Pyr_TaxId <> '';
CREATE TABLE Payees (
  PayeeNo LONG PRIMARY KEY NOT NULL,
  PayerNo LONG NOT NULL REFERENCES Payers (PayerNo) ON DELETE CASCADE,
  PayeeName1 TEXT(40) COLLATE NOCASE DEFAULT '',
  PayeeName2 TEXT(40) COLLATE NOCASE DEFAULT '',
  TaxIdType TEXT(1) COLLATE NOCASE DEFAULT '',
  PayeeTaxId TEXT(9) COLLATE NOCASE DEFAULT '',
  PayeeStr TEXT(40) COLLATE NOCASE DEFAULT '',
  PayeeCity TEXT(29) COLLATE NOCASE DEFAULT '',
  PayeeState TEXT(2) COLLATE NOCASE DEFAULT '',
  PayeeZip TEXT(9) COLLATE NOCASE DEFAULT '',
  P_Home_Tel TEXT(14) COLLATE NOCASE DEFAULT '',
  P_Work_Tel TEXT(14) COLLATE NOCASE DEFAULT '',
  NameControl TEXT(4) COLLATE NOCASE DEFAULT '',
  PayeeAcctNo TEXT(20) COLLATE NOCASE DEFAULT '',
  DeptNo TEXT(4) COLLATE NOCASE DEFAULT '',
  Ctry_Code YESNO DEFAULT 0,
  TIN_Not YESNO DEFAULT 0
);
CREATE INDEX PayeesPayer ON Payees (PayerNo);
-- A payee is entered once per payer: one row per TIN type and TIN.
CREATE UNIQUE INDEX PayeesTaxId ON Payees (PayerNo, TaxIdType, PayeeTaxId) WHERE PayeeTaxId <> '';
