#pragma once
// The document types of payroll that new records are numbered for: new
// employees ("EE") and new loans ("LO"), whose sets are kept by whoever
// maintains employees and loans. Registered while the library is loaded,
// with their captions in the user's language at that moment.

inline constexpr char16_t dt_Employee_ID[] = u"{27A11077-F58F-4430-A9D4-7B10F50C0B33}";
inline constexpr char16_t dt_Loan_ID[] = u"{8A04A737-F0BF-4836-A322-390B718C4A6C}";
inline constexpr char16_t dt_Employee[] = u"EE";
inline constexpr char16_t dt_Loan[] = u"LO";

void RegisterPayrollDocTypes();
void UnRegisterPayrollDocTypes();
