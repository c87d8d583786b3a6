#pragma once
// A clerk's 2024 on a scenario company (Scenario.Company.h), entered as the
// screens enter it (Scenario.HR.h, Scenario.Payroll.h) and paid by the
// month-end wizard from January to December: what the year-end returns
// are tried on, and the demonstration company a newcomer opens.
//
// The company: its profile (numbers with every agency, address, the officer
// who signs the returns); departments, branches, races; a bank transfer
// (Maybank) and a cheque payment method; a taxable meal allowance (EPF,
// SOCSO, EIS, PCB, EA) and a tax-exempt petrol allowance (PCB and EA, tax
// code TA.1500); and six employees of four religions and two
// nationalities:
//
//   1 Aminah binti Yusof      Malaysian, Islam, single, RM 5,000 the whole
//                             year (PCB every month), by transfer.
//   2 Tan Wei Ming            Malaysian, Buddhism, single, RM 2,000 and a
//                             bonus of RM 2,000 paid with June's pay.
//   3 Rajesh a/l Kumar        Malaysian, Hinduism, married (spouse not
//                             working, her name and identity on his
//                             record), two children, RM 3,000, joined on
//                             1 April, paid by cheque; his home address.
//   4 Mary Anne Lim           Malaysian, Christianity, single, RM 2,800 with
//                             the meal allowance (RM 200) and the petrol
//                             allowance (RM 300), left on 30 September.
//   5 Budi Santoso            Indonesian, Islam, a foreign worker on his
//                             passport: SOCSO's second category, no EIS,
//                             RM 1,800.
//   6 Nurul Huda binti Salleh Malaysian, Islam, single, RM 2,500, pays
//                             zakat of RM 50 a month from her pay.
//
// Tan has a company car, a benefit in kind of RM 300 a month ("Motorcar
// provided"); Budi lodges in the company's quarters, living accommodation
// valued at RM 200 a month. The year's leave entitlement is computed by the entitlement
// processor (2024, then 2025), and paid leave is taken through the batch
// leave grid: Aminah 14-15 March, Nurul 6 February (medical) and 21
// October, Mary 20 May, Rajesh 9 July (medical), Tan 13-15 August, Budi 12
// November (medical).
//
// Every employee has a CP8D classification and a retirement or contract
// expiry date unless the year is made with one left without them
// (Unclassified), as a clerk who never filled the More page.

#include <QtCore/QStringList>
#include <cstdint>
#include <map>

class TScenarioYear {
public:
    struct TOptions {
        // The employee (1 to 6) whose classification and end of service are
        // left empty; 0: none.
        int Unclassified = 0;
    };
    // The year made; the codes of the six employees in the order above and
    // the month-end runs by month.
    struct TMade {
        QStringList Codes;
        std::map<int, int64_t> Runs;
    };
    static TMade Make(const TOptions& options);
    static TMade Make() { return Make(TOptions {}); }
};
