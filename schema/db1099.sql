-- 1099 database: payers (the filers, with their Form 1096 contact and the
-- transmitter data of electronic filing), each payer's payees and each
-- payee's 1099 amount records. Texts are stored upper case, tax ids and phones
-- as bare digits, money as exact ten-thousandths. Deleting a payer deletes its
-- payees, and deleting a payee deletes its amount records.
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
CREATE INDEX PayeesPayer ON Payees (PayerNo, PayeeNo);
-- A payee is entered once per payer: one row per TIN type and TIN.
CREATE UNIQUE INDEX PayeesTaxId ON Payees (PayerNo, TaxIdType, PayeeTaxId) WHERE PayeeTaxId <> '';
-- Amount records: one row is one form of the 1099 family (a 1099, a 1098,
-- a 1098-T or a 5498) that a payer issues to a payee. FormNo tells the form
-- type; the other columns are generic slots whose box depends on it (the box
-- map in src/f1099/entry/BoxMap.cpp). A payee may have any number of rows of
-- any types, each one form; no column set is unique. RecordNo is a row key
-- that the program never sets or reads. Money is 0 where the form has no box
-- for it, since totals add every slot. Texts in two printed lines (Trans_Desc,
-- Property_Address, Property_Desc) hold 20 characters for the first line and
-- 19 for the second; St_Idnum and St_IdnumB hold the state code directly
-- followed by the state id; Acquired_Date (and on 1098 Cusip_No) holds a date
-- as 8 digits YYYYMMDD. A payee's rows go with the payee, a payer's with the
-- payer.
CREATE TABLE Dollars (
  RecordNo INTEGER PRIMARY KEY,
  PayerNo LONG NOT NULL REFERENCES Payers (PayerNo) ON DELETE CASCADE,
  PayeeNo LONG NOT NULL REFERENCES Payees (PayeeNo) ON DELETE CASCADE,
  FormNo TEXT(1) COLLATE NOCASE DEFAULT '',
  Cor_RetInd YESNO DEFAULT 0,
  PayerAcct TEXT(20) COLLATE NOCASE DEFAULT '',
  Amt_1 CURRENCY DEFAULT 0,
  Amt_2 CURRENCY DEFAULT 0,
  Amt_3 CURRENCY DEFAULT 0,
  Amt_4 CURRENCY DEFAULT 0,
  Amt_5 CURRENCY DEFAULT 0,
  Amt_6 CURRENCY DEFAULT 0,
  Amt_7 CURRENCY DEFAULT 0,
  Amt_8 CURRENCY DEFAULT 0,
  Amt_9 CURRENCY DEFAULT 0,
  Amt_10 CURRENCY DEFAULT 0,
  Amt_11 CURRENCY DEFAULT 0,
  Amt_12 CURRENCY DEFAULT 0,
  Amt_13 CURRENCY DEFAULT 0,
  Amt_14 CURRENCY DEFAULT 0,
  Amt_15 CURRENCY DEFAULT 0,
  Amt_16 CURRENCY DEFAULT 0,
  Amt_17 CURRENCY DEFAULT 0,
  Amt_18 CURRENCY DEFAULT 0,
  Amt_9B CURRENCY DEFAULT 0,
  Amt_10B CURRENCY DEFAULT 0,
  Amt_11B CURRENCY DEFAULT 0,
  Amt_12B CURRENCY DEFAULT 0,
  Amt_15a CURRENCY DEFAULT 0,
  Amt_15b CURRENCY DEFAULT 0,
  StateTaxWH CURRENCY DEFAULT 0,
  T_Emcontrb CURRENCY DEFAULT 0,
  DSC_1 TEXT(1) COLLATE NOCASE DEFAULT '',
  DSC_2 TEXT(1) COLLATE NOCASE DEFAULT '',
  DSC_3 TEXT(1) COLLATE NOCASE DEFAULT '',
  DSC_4 TEXT(1) COLLATE NOCASE DEFAULT '',
  DSC_5 TEXT(1) COLLATE NOCASE DEFAULT '',
  St_Idnum TEXT(19) COLLATE NOCASE DEFAULT '',
  St_IdnumB TEXT(19) COLLATE NOCASE DEFAULT '',
  For_Ctry TEXT(12) COLLATE NOCASE DEFAULT '',
  LocName_B TEXT(12) COLLATE NOCASE DEFAULT '',
  Cusip_No TEXT(13) COLLATE NOCASE DEFAULT '',
  Acquired_Date TEXT(8) COLLATE NOCASE DEFAULT '',
  Trans_Date DATETIME,
  Trans_Desc TEXT(39) COLLATE NOCASE DEFAULT '',
  Property_Address TEXT(39) COLLATE NOCASE DEFAULT '',
  Property_Desc TEXT(39) COLLATE NOCASE DEFAULT '',
  NumberOfShares LONG DEFAULT 0,
  ClassOfStock TEXT(2) COLLATE NOCASE DEFAULT '',
  Stock_Symbol TEXT(10) COLLATE NOCASE DEFAULT '',
  Year TEXT(4) COLLATE NOCASE DEFAULT '',
  Yr_Percnt TEXT(2) COLLATE NOCASE DEFAULT '',
  Dis_Percnt TEXT(3) COLLATE NOCASE DEFAULT '',
  CheckBox_1 YESNO DEFAULT 0
);
-- Every reader picks a payer's rows, or one payee's, of one form type.
CREATE INDEX DollarsForms ON Dollars (PayerNo, PayeeNo, FormNo);
CREATE INDEX DollarsPayee ON Dollars (PayeeNo);
