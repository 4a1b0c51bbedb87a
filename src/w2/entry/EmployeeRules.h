#pragma once
// The rules of the employee record that do not depend on the screen: how the
// employer's tax id is shown in the header, when a Social Security number
// counts as blank or as whole, the state line A defaults a new employee
// takes from its employer, and the queries of the employee screen.
#include <QString>

namespace tw::w2 {

// The employer's tax id as the header shows it: for Tax Id Type "1" the
// first 2 characters, "-", the last 7 (NN-NNNNNNN); for any other type the
// first 3, "-", the 4th and 5th, "-", the last 4 (NNN-NN-NNNN). An empty id
// shows empty.
QString employeeHeaderTaxId(const QString& idType, const QString& taxId);

// A Social Security number without any digit counts as blank.
bool isBlankEmployeeSsn(const QString& ssn);
// A Social Security number is whole with exactly nine digits and nothing
// else; the electronic filing takes no other.
bool isNineDigitEmployeeSsn(const QString& ssn);

// State line A of a new employee: the employer's state and state id when the
// employer's state id holds more than blanks, both empty otherwise.
struct EmployeeStateLine {
    QString state;
    QString stateId;
};
EmployeeStateLine newEmployeeStateLine(const QString& employerState, const QString& employerStateId);

// The value of the US address check box decides the address fields in use:
// unticked (0) is a foreign address, any other value a United States one.
inline bool isEmployeeUsAddress(int check1Value) { return check1Value != 0; }

// The employees of one employer in name order; the employer number is the
// one parameter.
QString employeeScreenRowsSql();
// The W-2 amount records of one employee in table order; the employee number
// is the one parameter.
QString employeeW2DollarsSql();
// The pick lists: each row's code, and the code with its name as listed.
QString employeeStateListSql();
QString employeeCountryListSql();

}  // namespace tw::w2
