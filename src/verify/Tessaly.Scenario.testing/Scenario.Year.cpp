/*
 * Builds the company step by step: profile, code tables and masters, employees, their fixed items,
 * leave, a bonus, then the twelve month-end runs. Later steps use codes that earlier ones created,
 * so the order matters. The employees' codes are gathered in table order, and what follows picks a
 * person by position, index 0 being employee 1. The result carries those codes and the key of each
 * month's run.
 */
#include "Scenario.Year.h"

#include "HR.Setup.h"
#include "Payroll.Setup.FormSets.h"
#include "Scenario.HR.h"
#include "Scenario.Leave.h"
#include "Scenario.Payroll.h"

namespace {
Currency YearMoney(const char* text)
{
    return Currency::Parse(QString::fromLatin1(text));
}

TDateTime YearDay(int year, int month, int day)
{
    return TDateTime::EncodeDate(year, month, day);
}
} // namespace

TScenarioYear::TMade TScenarioYear::Make(const TOptions& options)
{
    TScenarioProfile profile;
    profile.CompanyName = QStringLiteral("Syarikat Contoh Sdn. Bhd.");
    profile.RegistrationNo = QStringLiteral("201901000005");
    profile.OldRegistrationNo = QStringLiteral("1234567-A");
    profile.Address1 = QStringLiteral("Tingkat 5, Menara Contoh");
    profile.Address2 = QStringLiteral("Jalan Tun Razak");
    profile.PostCode = QStringLiteral("50400");
    profile.City = QStringLiteral("Kuala Lumpur");
    profile.State = QStringLiteral("Wilayah Persekutuan");
    profile.Phone = QStringLiteral("03-2161 0000");
    profile.EMail = QStringLiteral("gaji@contoh.com.my");
    profile.EPFEmployerNo = QStringLiteral("012345678");
    profile.SOCSOEmployerNo = QStringLiteral("E1234567890Z");
    profile.TaxEmployerNo = QStringLiteral("E 1234567890");
    // Fields for which the profile has no member of its own go in by their record names.
    profile.More = { { QStringLiteral("Officer_Name"), TVariant(QStringLiteral("Rosnah binti Ahmad")) },
        { QStringLiteral("Officer_IC"), TVariant(QStringLiteral("750102105678")) },
        { QStringLiteral("Officer_JobTitle"), TVariant(QStringLiteral("Payroll Executive")) },
        { QStringLiteral("Officer_Phone"), TVariant(QStringLiteral("03-2161 0012")) }, { QStringLiteral("BizNature"), TVariant(QStringLiteral("Trading")) } };
    TScenarioPayroll::SaveProfile(profile);

    // std::pair turns each literal into a const char*, so texts of different lengths still make
    // one list. The people table further down repeats these department codes, and the branch and
    // race codes below, as plain texts; a code changed here must be changed there too.
    for (const auto& [code, description] : { std::pair { "ACC", "Accounts" }, std::pair { "OPS", "Operations" }, std::pair { "HRA", "Human Resource" } })
        TScenarioHR::AddCode(TSetup_HR::NewDepartment(), QLatin1String(code), QLatin1String(description));
    for (const auto& [code, description] : { std::pair { "KL", "Kuala Lumpur" }, std::pair { "PG", "Penang" } })
        TScenarioHR::AddCode(TSetup_HR::NewBranch(), QLatin1String(code), QLatin1String(description));
    for (const auto& [code, description] :
        { std::pair { "MALAY", "Malay" }, std::pair { "CHINESE", "Chinese" }, std::pair { "INDIAN", "Indian" }, std::pair { "OTHERS", "Others" } })
        TScenarioHR::AddCode(TSetup_HR::NewRace(), QLatin1String(code), QLatin1String(description));

    TScenarioPaymentMethod bank;
    bank.Code = QStringLiteral("MBB");
    bank.Description = QStringLiteral("Maybank transfer");
    bank.PayType = 3;
    bank.Bank = QStringLiteral("MBBEMY");
    bank.BankAccNo = QStringLiteral("514012345678");
    TScenarioPayroll::AddPaymentMethod(bank);
    // Bank and BankAccNo stay empty, as a cheque is not paid into an account.
    TScenarioPaymentMethod cheque;
    cheque.Code = QStringLiteral("CHQ");
    cheque.Description = QStringLiteral("Cheque");
    cheque.PayType = 2;
    TScenarioPayroll::AddPaymentMethod(cheque);

    // A taxable allowance, and one the tax rules exempt (petrol for duties,
    // up to RM 6,000 a year; PCB and EA, without EPF, SOCSO or EIS) that the
    // EA form lists apart.
    TScenarioAllowance meal;
    meal.Code = QStringLiteral("MEAL");
    meal.Description = QStringLiteral("Meal Allowance");
    meal.Rate = YearMoney("200");
    // The contributions not named here (HRDF, OT, PA) stay as a new allowance has them.
    for (const char* contribution : { "EPF", "SOCSO", "PCB", "EA", "EIS" })
        meal.More.emplace_back(QLatin1String(contribution), TVariant(true));
    TScenarioPayroll::AddAllowance(meal);
    TScenarioAllowance petrol;
    petrol.Code = QStringLiteral("PETROL");
    petrol.Description = QStringLiteral("Petrol Allowance");
    petrol.Rate = YearMoney("300");
    petrol.TaxCode = QStringLiteral("TA.1500");
    // False is given outright, because a contribution left out of More would keep the new
    // allowance's default.
    for (const char* contribution : { "EPF", "SOCSO", "EIS" })
        petrol.More.emplace_back(QLatin1String(contribution), TVariant(false));
    for (const char* contribution : { "PCB", "EA" })
        petrol.More.emplace_back(QLatin1String(contribution), TVariant(true));
    TScenarioPayroll::AddAllowance(petrol);

    // One row of the table below. Each person has either NewIC or Passport and a null for the
    // other; an empty ResignDate means he has not left.
    struct TPerson {
        const char* Name;
        const char* NewIC;
        const char* Passport;
        const char* Nationality;
        const char* Race;
        const char* Religion; // I, B, H, C
        const char* Gender;
        TDateTime DOB;
        const char* Marital;
        const char* Wages;
        TDateTime JoinDate;
        TDateTime ResignDate;
        const char* PaymentMethod;
        const char* Department;
        const char* Branch;
        const char* JobTitle;
        int Classification; // 2 permanent, 3 contract
    };
    // Each NewIC begins with the birth date as yymmdd (850615 for 15 June 1985) and ends in an odd
    // digit for a man, an even one for a woman. Keep NewIC, DOB and Gender in step when a row
    // changes. The order of the rows matters as well: children, fixed items, leave and the bonus
    // are all given by position.
    const TPerson people[] = {
        { "Aminah binti Yusof", "850615105522", nullptr, "MY", "MALAY", "I", "F", YearDay(1985, 6, 15), "S", "5000", YearDay(2015, 3, 2), {}, "MBB", "ACC",
            "KL", "Accountant", 2 },
        { "Tan Wei Ming", "900301146121", nullptr, "MY", "CHINESE", "B", "M", YearDay(1990, 3, 1), "S", "2000", YearDay(2019, 7, 1), {}, "MBB", "OPS", "KL",
            "Storekeeper", 2 },
        { "Rajesh a/l Kumar", "880921085373", nullptr, "MY", "INDIAN", "H", "M", YearDay(1988, 9, 21), "M", "3000", YearDay(2024, 4, 1), {}, "CHQ", "OPS",
            "PG", "Technician", 2 },
        { "Mary Anne Lim", "920412075248", nullptr, "MY", "CHINESE", "C", "F", YearDay(1992, 4, 12), "S", "2800", YearDay(2018, 1, 8),
            YearDay(2024, 9, 30), "MBB", "HRA", "KL", "HR Assistant", 2 },
        { "Budi Santoso", nullptr, "C4567890", "ID", "OTHERS", "I", "M", YearDay(1995, 11, 5), "S", "1800", YearDay(2022, 2, 14), {}, "MBB", "OPS", "PG",
            "General Worker", 3 },
        { "Nurul Huda binti Salleh", "950707035016", nullptr, "MY", "MALAY", "I", "F", YearDay(1995, 7, 7), "S", "2500", YearDay(2021, 5, 3), {}, "MBB", "HRA",
            "KL", "Clerk", 2 },
    };
    TMade made;
    // Counts from 1, as the Unclassified option does, while made.Codes counts from 0.
    int n = 0;
    for (const TPerson& p : people) {
        ++n;
        TScenarioEmployee e;
        e.Name = QString::fromUtf8(p.Name);
        // A null in the table becomes an empty text, here and for the passport.
        e.NewIC = p.NewIC ? QLatin1String(p.NewIC) : QString();
        e.Passport = p.Passport ? QLatin1String(p.Passport) : QString();
        e.Nationality = QLatin1String(p.Nationality);
        e.Gender = QLatin1String(p.Gender);
        e.DOB = p.DOB;
        e.MaritalStatus = QLatin1String(p.Marital);
        e.JoinDate = p.JoinDate;
        e.Wages = YearMoney(p.Wages);
        // The counter is the last digit of the tax, EPF and bank account numbers, which keeps them
        // distinct: employee 4 gets "SG 10234564" and "18765004".
        e.TaxNo = QStringLiteral("SG 1023456%1").arg(n);
        e.EPFNo = QStringLiteral("1876500%1").arg(n);
        // The identity number serves as the SOCSO number too; Budi, who has no NewIC, gets his
        // passport's C4567890.
        e.SOCSONo = p.NewIC ? QLatin1String(p.NewIC) : QLatin1String(p.Passport);
        e.PaymentMethod = QLatin1String(p.PaymentMethod);
        // Only those paid by transfer get a bank account. Rajesh, on CHQ, keeps both bank fields
        // as a new TScenarioEmployee has them.
        if (QLatin1String(p.PaymentMethod) == QLatin1String("MBB")) {
            e.Bank = QStringLiteral("MBBEMY");
            e.BankAccNo = QStringLiteral("16401234567%1").arg(n);
        }
        e.Department = QLatin1String(p.Department);
        e.Branch = QLatin1String(p.Branch);
        // The foreign worker: his employer's injury share only, no EIS; in
        // the country since 2022, he is resident for tax.
        if (QLatin1String(p.Nationality) != QLatin1String("MY")) {
            e.SOCSOType = 2;
            e.EIS = false;
        }
        // This assignment replaces the whole list, so it has to come before the lines that append
        // to More.
        e.More = { { QStringLiteral("Race"), TVariant(QLatin1String(p.Race)) }, { QStringLiteral("Religion"), TVariant(QLatin1String(p.Religion)) },
            { QStringLiteral("JobTitle"), TVariant(QLatin1String(p.JobTitle)) } };
        // Rajesh is meant by his place in the table; a row inserted above him would give his
        // children, home and wife to someone else.
        if (n == 3) {
            e.Children = { { QStringLiteral("Priya a/p Rajesh"), YearDay(2016, 2, 10) }, { QStringLiteral("Arjun a/l Rajesh"), YearDay(2019, 8, 30) } };
            // What his CP 22 tells of him: his home and his wife.
            for (const auto& [field, value] : { std::pair { "Address1", "No. 12, Jalan Anggerik 3" }, std::pair { "Address2", "Taman Sri Nibong" },
                     std::pair { "PostCode", "11900" }, std::pair { "City", "Bayan Lepas" }, std::pair { "State", "Pulau Pinang" },
                     std::pair { "SpouseName", "Lakshmi a/p Muthu" }, std::pair { "SpouseICNo", "900314075126" } })
                e.More.emplace_back(QLatin1String(field), TVariant(QLatin1String(value)));
        }
        // The leaving date is on the record from the start, before January's run, and is not
        // entered when September comes.
        if (!p.ResignDate.IsNull())
            e.More.emplace_back(QStringLiteral("ResignDate"), TVariant(p.ResignDate));
        // The default of 0 matches nobody, since n starts at 1. With Unclassified = 5, Budi loses
        // his classification and also gets no contract expiry date.
        if (options.Unclassified == n) {
            // The More page cleared: what a new employee is given is taken
            // away.
            e.More.emplace_back(QStringLiteral("Classification"), TVariant());
            e.More.emplace_back(QStringLiteral("RetirementDate"), TVariant());
            e.More.emplace_back(QStringLiteral("ContractExpiryDate"), TVariant());
        } else {
            e.More.emplace_back(QStringLiteral("Classification"), TVariant(p.Classification));
            // A contract gets a fixed expiry date, and anyone else a retirement date on the 60th
            // birthday: Aminah, born 15 June 1985, gets 15 June 2045.
            if (p.Classification == 3)
                e.More.emplace_back(QStringLiteral("ContractExpiryDate"), TVariant(YearDay(2026, 2, 13)));
            else
                e.More.emplace_back(QStringLiteral("RetirementDate"), TVariant(TDateTime::EncodeDate(p.DOB.Year() + 60, p.DOB.Month(), p.DOB.Day())));
        }
        // Appended once a round, so employee n is at index n - 1.
        made.Codes << TScenarioHR::AddEmployee(e);
    }
    // Index 3 is Mary, employee 4. The two codes are those of the allowances added above.
    TScenarioHR::AddFixedAllowance(made.Codes[3], QStringLiteral("MEAL"), YearMoney("200"));
    TScenarioHR::AddFixedAllowance(made.Codes[3], QStringLiteral("PETROL"), YearMoney("300"));

    // Nurul's zakat on her income, deducted from her pay each month; Tan's
    // company car, a benefit in kind of RM 300 a month; Budi's lodging, the
    // value of living accommodation of RM 200 a month.
    TScenarioDeduction zakat;
    // Code is left empty, so the master takes the one its kind gives. AddDeduction answers that
    // code, and the call below passes it straight on to Nurul's fixed deduction.
    zakat.Description = QStringLiteral("Zakat Pendapatan");
    zakat.Rate = YearMoney("50");
    zakat.DeductionType = 2;
    TScenarioHR::AddFixedDeduction(made.Codes[5], TScenarioPayroll::AddDeduction(zakat), YearMoney("50"));
    TScenarioHR::AddFixedBenefit(made.Codes[1], QStringLiteral("TB.1000"), YearMoney("300"));
    TScenarioHR::AddFixedBenefit(made.Codes[4], QStringLiteral("TB.5500"), YearMoney("200"));

    // The year's leave: the entitlement the shipped policies give, then the
    // days taken, all of paid leave types (the pay is the month's).
    TScenarioLeave::ComputeEntitlement(2024);
    // One entry for each day: Tan's three days in August are three entries, applied one by one.
    const struct {
        int Employee; // 1 to 6
        const char* Type;
        TDateTime Day;
    } leave[] = {
        { 1, "AL", YearDay(2024, 3, 14) }, { 1, "AL", YearDay(2024, 3, 15) }, { 6, "MC", YearDay(2024, 2, 6) }, { 4, "AL", YearDay(2024, 5, 20) },
        { 3, "MC", YearDay(2024, 7, 9) }, { 2, "AL", YearDay(2024, 8, 13) }, { 2, "AL", YearDay(2024, 8, 14) }, { 2, "AL", YearDay(2024, 8, 15) },
        { 6, "AL", YearDay(2024, 10, 21) }, { 5, "MC", YearDay(2024, 11, 12) },
    };
    // Employee counts from 1 and the list from 0, so the entry { 6, "MC" } goes to index 5, Nurul.
    for (const auto& l : leave)
        TScenarioLeave::Apply(made.Codes[l.Employee - 1], QLatin1String(l.Type), l.Day);

    // Entered ahead of all the runs, so that it is already pending when June's run is made.
    TScenarioPendingItem bonus;
    bonus.Employee = made.Codes[1];
    bonus.Date = YearDay(2024, 6, 20);
    bonus.Amount = YearMoney("2000");
    bonus.Description = QStringLiteral("Bonus");
    TScenarioPayroll::AddPendingItem(TSetup_Trans::NewPendingBonus(), bonus);

    // The months are run in calendar order. RunMonthEnd raises when a month gives no run, so when
    // Make returns, Runs holds a key for each month from 1 to 12; a failure in May, say, ends Make
    // with June to December not run.
    for (int month = 1; month <= 12; ++month)
        made.Runs[month] = TScenarioPayroll::RunMonthEnd(2024, month);
    // The new year's entitlement, what the clerk works with in January.
    TScenarioLeave::ComputeEntitlement(2025);
    return made;
}
