#pragma once
// The program's option set-up: while it lives, the options dialog offers
// the page "General" (the form "Payroll.Option.General", page type 1). The
// application object holds one while the program runs.

class TSetupOptions_Payroll {
public:
    TSetupOptions_Payroll();
    ~TSetupOptions_Payroll();
    TSetupOptions_Payroll(const TSetupOptions_Payroll&) = delete;
    TSetupOptions_Payroll& operator=(const TSetupOptions_Payroll&) = delete;
};
