-- Counter database: one row per counter table, NextCounter is the next key to
-- hand out for employers, employees, payers and payees.
CREATE TABLE Employers_ID (NextCounter LONG NOT NULL DEFAULT 1);
CREATE TABLE Employees_ID (NextCounter LONG NOT NULL DEFAULT 1);
CREATE TABLE Pyr_ID (NextCounter LONG NOT NULL DEFAULT 1);
CREATE TABLE Pye_ID (NextCounter LONG NOT NULL DEFAULT 1);
INSERT INTO Employers_ID (NextCounter) VALUES (1);
INSERT INTO Employees_ID (NextCounter) VALUES (1);
INSERT INTO Pyr_ID (NextCounter) VALUES (1);
INSERT INTO Pye_ID (NextCounter) VALUES (1);
