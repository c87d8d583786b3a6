/*
 * Describes each statute year from 2009 to the last one supported: its relief rows with captions
 * and limit texts, and the switches by which the calculator of one year differs from another's. Of
 * builds the whole table on its first call and hands out references into it. CalcYearOf fills one
 * entry, choosing among four relief builders by year range, and these put their rows together from
 * the small helpers at the top. The order in which a builder pushes its rows is the order of
 * Reliefs, and ComputeCodes derives the order used for calculating from it. Limits are kept as
 * display text, and no amount is checked against them here.
 */
#include "Payroll.Calc.MY.Year.h"

#include <algorithm>
#include <map>

#include <QtCore/QLocale>

#include "Errors.h"
#include "Payroll.MY.Processor.AddOn.h"

namespace {

// Second caption of the medical rows, shared so that the wording is the same in every year.
const QString kSelfFamily = QStringLiteral("(Self/Husband/Wife/Child)");

// The English locale is named outright so that 5000 reads "RM5,000 Limit" whatever the user's own
// locale is.
QString CalcLimit(int ringgit)
{
    return QStringLiteral("RM%1 Limit").arg(QLocale(QLocale::English).toString(ringgit));
}

// A row with a limit of its own.
TPayrollCalculatorRelief CalcRow(const char* code, const char* caption, int limit, const QString& caption2 = QString())
{
    // A limit of 0 means no limit text at all, not "RM0 Limit"; CalcGroup relies on this when a
    // first row has no limit of its own.
    TPayrollCalculatorRelief r;
    r.Code = QLatin1String(code);
    r.Caption = QString::fromUtf8(caption);
    r.Caption2 = caption2;
    r.Limit = limit ? CalcLimit(limit) : QString();
    return r;
}

// The first row of a group: the group's limit, and the row's own where it
// has one.
TPayrollCalculatorRelief CalcGroup(const char* code, const char* caption, const QString& groupLimit, int ownLimit = 0,
    const QString& caption2 = QString())
{
    // Only this first row carries the group's limit. For TD.2500 in 2016 the group text is
    // "RM6,000 Limit" and the row's own limit is empty, while the TD.3000 row after it shows
    // "RM500 Limit".
    TPayrollCalculatorRelief r = CalcRow(code, caption, ownLimit, caption2);
    r.GroupLimit = groupLimit;
    r.InGroup = true;
    return r;
}

// A further row of a group, with its part limit.
TPayrollCalculatorRelief CalcPart(const char* code, const char* caption, int limit, const QString& caption2 = QString())
{
    // A part does not name its group; just its place after the group's first row ties it there, so
    // parts must be pushed directly behind that row.
    TPayrollCalculatorRelief r = CalcRow(code, caption, limit, caption2);
    r.InGroup = true;
    return r;
}

// Works on its own copy of the row and returns it, so it can be wrapped around any of the helpers
// above.
TPayrollCalculatorRelief CalcNoted(TPayrollCalculatorRelief r, const char* note)
{
    r.Note = QLatin1String(note);
    return r;
}

// 2009 to 2016: one shape, its limits by year.
std::vector<TPayrollCalculatorRelief> CalcReliefs2009(int year)
{
    const bool from2013 = year >= 2013;
    std::vector<TPayrollCalculatorRelief> rows;
    rows.push_back(CalcRow("TD.1000", "Parent Medical", 5000));
    // The two parental care rows first appear in 2016, the last year of this shape, and go on in
    // the builders for 2017 to 2021.
    if (year == 2016) {
        rows.push_back(CalcRow("TD.1001", "Parental Care (Father)", 1500));
        rows.push_back(CalcRow("TD.1002", "Parental Care (Mother)", 1500));
    }
    rows.push_back(CalcRow("TD.1500", "Basic Support Equipment", year >= 2015 ? 6000 : 5000));
    rows.push_back(CalcRow("TD.2000", "Education Fee", year == 2016 ? 7000 : 5000));
    rows.push_back(CalcGroup("TD.2500", "Medical Expense For Difficult To Cure Disease", CalcLimit(year >= 2015 ? 6000 : 5000), 0, kSelfFamily));
    rows.push_back(CalcPart("TD.3000", "Full Medical Examination", 500, kSelfFamily));
    rows.push_back(CalcRow("TD.3500", "Book Purchase", 1000));
    rows.push_back(CalcRow("TD.4000", "Purchase Of Personal Computer For Individuals", 3000));
    // 3,000 up to 2012 and 6,000 from 2013.
    rows.push_back(CalcRow("TD.4500", "Net Fund In National Higher Education Fund Corporation", from2013 ? 6000 : 3000));
    rows.push_back(CalcRow("TD.5000", "Sports Equipment", 300));
    rows.push_back(CalcRow("TD.5500", "Wife Alimony", year == 2016 ? 4000 : 3000));
    rows.push_back(CalcNoted(CalcRow("TD.6000", "Life Insurance", 6000), "(inclusive of KWSP)"));
    // 2009 has no annuity row; 2010 and 2011 show 1,000, and 2012 to 2016 show 3,000.
    if (year >= 2010)
        rows.push_back(CalcRow("TD.6300", "Annuity Scheme Premium", year <= 2011 ? 1000 : 3000));
    rows.push_back(CalcRow("TD.6500", "Education & Medical Insurance", 3000));
    if (year >= 2010)
        rows.push_back(CalcRow("TD.7000", "Housing Loan Interest", 10000));
    // Offered for three years only, 2010 to 2012.
    if (year >= 2010 && year <= 2012)
        rows.push_back(CalcRow("TD.7500", "Broadband Subscription Fees", 500));
    if (year == 2016)
        rows.push_back(CalcRow("TD.8000", "SOCSO Contribution", 250));
    return rows;
}

// 2017 to 2019. The first two years are alike; 2019 raises the education fund limit, splits the
// life insurance and drops the housing loan row.
std::vector<TPayrollCalculatorRelief> CalcReliefs2017(int year)
{
    std::vector<TPayrollCalculatorRelief> rows {
        CalcRow("TD.1000", "Parent Medical", 5000),
        CalcRow("TD.1001", "Parental Care (Father)", 1500),
        CalcRow("TD.1002", "Parental Care (Mother)", 1500),
        CalcRow("TD.1500", "Basic Support Equipment", 6000),
        CalcRow("TD.2000", "Education Fee", 7000),
        CalcGroup("TD.2500", "Medical Expense For Difficult To Cure Disease", CalcLimit(6000), 0, kSelfFamily),
        CalcPart("TD.3000", "Full Medical Examination", 500, kSelfFamily),
        CalcRow("TD.4500", "Net Fund In National Higher Education Fund Corporation", year >= 2019 ? 8000 : 6000),
        CalcRow("TD.5500", "Wife Alimony", 4000),
    };
    // In 2019 TD.6001 stands before TD.6000, and since that year's codes are not sorted, this
    // order also reaches the payroll. Swapping the two lines would change more than the screen.
    if (year >= 2019) {
        rows.push_back(CalcRow("TD.6001", "Retired Civil Servant Life Insurance", 7000));
        rows.push_back(CalcRow("TD.6000", "Life Insurance", 3000));
    } else {
        rows.push_back(CalcNoted(CalcRow("TD.6000", "Life Insurance", 6000), "(inclusive of KWSP)"));
    }
    rows.push_back(CalcRow("TD.6300", "Annuity Scheme Premium", 3000));
    rows.push_back(CalcRow("TD.6500", "Education & Medical Insurance", 3000));
    if (year <= 2018)
        rows.push_back(CalcRow("TD.7000", "Housing Loan Interest", 10000));
    rows.push_back(CalcRow("TD.8000", "SOCSO Contribution", 250));
    rows.push_back(CalcRow("TD.8500", "Lifestyle", 2500));
    rows.push_back(CalcRow("TD.9000", "Purchase Of Breastfeeding Equipment", 1000));
    rows.push_back(CalcRow("TD.9500", "Fees Paid To Child Care Centres and Kindergartens", 1000));
    return rows;
}

// 2020 to 2022. Each of the three years has its own set of rows, so a change made for one year
// needs its condition checked against the other two.
std::vector<TPayrollCalculatorRelief> CalcReliefs2020(int year)
{
    std::vector<TPayrollCalculatorRelief> rows;
    rows.push_back(CalcRow("TD.1000", "Parent Medical", year == 2020 ? 5000 : 8000));
    if (year <= 2021) {
        rows.push_back(CalcRow("TD.1001", "Parental Care (Father)", 1500));
        rows.push_back(CalcRow("TD.1002", "Parental Care (Mother)", 1500));
    }
    rows.push_back(CalcRow("TD.1500", "Basic Support Equipment", 6000));
    // In 2020 the education fee is a plain row; from 2021 it heads a group with self improvement
    // as its part, 1,000 in 2021 and 2,000 in 2022. The medical group also grows from 6,000 to
    // 8,000 and gains the vaccination part.
    if (year == 2020) {
        rows.push_back(CalcRow("TD.2000", "Education Fee", 7000));
        rows.push_back(CalcGroup("TD.2500", "Medical Expense For Difficult To Cure Disease", CalcLimit(6000), 0, kSelfFamily));
        rows.push_back(CalcPart("TD.3000", "Full Medical Examination", 500, kSelfFamily));
    } else {
        rows.push_back(CalcGroup("TD.2000", "Education Fee", CalcLimit(7000)));
        rows.push_back(CalcPart("TD.2001", "Self Improvement", year == 2021 ? 1000 : 2000));
        rows.push_back(CalcGroup("TD.2500", "Medical Expense For Difficult To Cure Disease", CalcLimit(8000), 0, kSelfFamily));
        rows.push_back(CalcPart("TD.3000", "Full Medical Examination", 1000, kSelfFamily));
        rows.push_back(CalcPart("TD.3001", "Vaccination Expense", 1000, kSelfFamily));
    }
    rows.push_back(CalcRow("TD.4500", "Net Fund In National Higher Education Fund Corporation", 8000));
    rows.push_back(CalcRow("TD.5500", "Wife Alimony", 4000));
    rows.push_back(CalcRow("TD.6001", "Retired Civil Servant Life Insurance", 7000));
    rows.push_back(CalcRow("TD.6000", "Life Insurance", 3000));
    rows.push_back(CalcRow("TD.6300", "Annuity Scheme Premium", 3000));
    rows.push_back(CalcRow("TD.6500", "Education & Medical Insurance", 3000));
    rows.push_back(CalcRow("TD.8000", "SOCSO Contribution", year == 2022 ? 350 : 250));
    rows.push_back(CalcRow("TD.8500", "Lifestyle", 2500));
    // TD.5000 was the sports equipment row up to 2016 and returns here with another caption and
    // limit, so a code's meaning has to be read together with its year. It is shown after TD.8500
    // although its code sorts earlier.
    if (year >= 2021)
        rows.push_back(CalcRow("TD.5000", "Sport", 500));
    if (year == 2022)
        rows.push_back(CalcRow("TD.4000", "Computer", 2500));
    rows.push_back(CalcRow("TD.9000", "Purchase Of Breastfeeding Equipment", 1000));
    rows.push_back(CalcRow("TD.9500", "Fees Paid To Child Care Centres and Kindergartens", year == 2020 ? 2000 : 3000));
    if (year >= 2021)
        rows.push_back(CalcRow("TD.9600", "Domestic Tourism", 1000));
    if (year == 2022)
        rows.push_back(CalcRow("TD.9700", "Electric Vehicles", 2500));
    return rows;
}

// 2023 and every later year. Whatever is not marked for 2023 applies to 2024 and also to any year
// after it, until a further condition is added.
std::vector<TPayrollCalculatorRelief> CalcReliefs2023(int year)
{
    const bool y2024 = year >= 2024;
    std::vector<TPayrollCalculatorRelief> rows;
    // From 2024 the parents' medical row heads a group, because the full examination is added as a
    // part with its own 1,000 limit.
    if (y2024) {
        rows.push_back(CalcGroup("TD.1000", "Parent Medical", CalcLimit(8000)));
        rows.push_back(CalcPart("TD.1003", "Parent Full Medical Examination", 1000));
    } else {
        rows.push_back(CalcRow("TD.1000", "Parent Medical", 8000));
    }
    rows.push_back(CalcRow("TD.1500", "Basic Support Equipment", 6000));
    rows.push_back(CalcGroup("TD.2000", "Education Fee", CalcLimit(7000)));
    rows.push_back(CalcPart("TD.2001", "Self Improvement", 2000));
    // The limit changed in the middle of 2023, so that year's text states both amounts and is
    // written out instead of coming from CalcLimit, which can show one amount only.
    rows.push_back(CalcGroup("TD.2500", "Medical Expense For Difficult To Cure Disease",
        y2024 ? CalcLimit(10000) : QStringLiteral("Prior to Jun RM8,000 Limit Jun onwards RM10,000 Limit"), 0, kSelfFamily));
    rows.push_back(CalcPart("TD.3000", "Full Medical Examination", 1000, kSelfFamily));
    rows.push_back(CalcPart("TD.3001", "Vaccination Expense", 1000, kSelfFamily));
    rows.push_back(CalcPart("TD.3002", y2024 ? "Children Learning Disabilities" : "Children Learning Disabilities (Effective from June 2023)", 4000));
    if (y2024)
        rows.push_back(CalcPart("TD.3003", "Dental Treatment Expense (Self/Husband/Wife/Child)", 1000));
    rows.push_back(CalcRow("TD.4500",
        y2024 ? "Net Fund In National Higher Education Fund Corporation"
              : "Net Fund In National Higher Education Fund Corporation (Effective from June 2023)",
        8000));
    rows.push_back(CalcRow("TD.5500", "Wife Alimony", 4000));
    rows.push_back(CalcRow("TD.6000", "Life Insurance", 3000));
    // 2023 shows both the row that ended in May and the voluntary EPF row that began in June, each
    // with its period in the caption; from 2024 only the latter remains, without the period.
    if (!y2024)
        rows.push_back(CalcRow("TD.6001", "Retired Civil Servant Life Insurance (Effective until May 2023)", 7000));
    rows.push_back(CalcRow("TD.6002", y2024 ? "Voluntary EPF" : "Voluntary EPF (Effective from June 2023)", 4000));
    rows.push_back(CalcRow("TD.6300", "Annuity Scheme Premium", 3000));
    rows.push_back(CalcRow("TD.6500", "Education & Medical Insurance", 3000));
    rows.push_back(CalcRow("TD.8000", "SOCSO Contribution", 350));
    rows.push_back(CalcRow("TD.8500", "Lifestyle", 2500));
    rows.push_back(CalcRow("TD.5000", "Sport", y2024 ? 1000 : 500));
    rows.push_back(CalcRow("TD.9000", "Purchase Of Breastfeeding Equipment", 1000));
    rows.push_back(CalcRow("TD.9500", "Fees Paid To Child Care Centres and Kindergartens", 3000));
    rows.push_back(CalcRow("TD.9700", "Electric Vehicles", 2500));
    return rows;
}

// Each switch has its own first or last year, independent of the relief ranges: 2017 already takes
// the second relief shape but still has the old layout. A new year falls into the last branch and
// the open-ended conditions without any change here.
TPayrollCalculatorYear CalcYearOf(int year)
{
    TPayrollCalculatorYear y;
    y.Year = year;
    if (year <= 2016)
        y.Reliefs = CalcReliefs2009(year);
    else if (year <= 2019)
        y.Reliefs = CalcReliefs2017(year);
    else if (year <= 2022)
        y.Reliefs = CalcReliefs2020(year);
    else
        y.Reliefs = CalcReliefs2023(year);
    // 2019 hands its reliefs over in the order it shows them.
    y.ReliefsByCode = year != 2019;
    // 2009 is the one year without benefits and toggles, which is why Build nets its deductions
    // into the remuneration.
    y.Benefits = year >= 2010;
    y.Toggles = year >= 2010;
    y.EIS = year >= 2018;
    // 2012 gives Levy, 2013 to 2019 give None, and 2020 onwards gives DepartureLevy.
    y.Levy = year <= 2012 ? TPayrollCalculatorLevy::Levy : (year >= 2020 ? TPayrollCalculatorLevy::DepartureLevy : TPayrollCalculatorLevy::None);
    // Methods 4 and 5 are added in 2012 and method 6 in 2024. There is no method 2 in any year, so
    // a method's number is not its position in the list. Each number listed needs a caption in
    // MethodCaption.
    if (year >= 2024)
        y.Methods = { 1, 3, 4, 5, 6 };
    else if (year >= 2012)
        y.Methods = { 1, 3, 4, 5 };
    else
        y.Methods = { 1, 3 };
    y.EPFByMonth = year >= 2016;
    y.MethodFollowsResident = year >= 2012;
    y.OldLayout = year <= 2017;
    y.MethodLabel = year <= 2011 ? QStringLiteral("STD 2009 Calculation Method:") : QStringLiteral("STD Calculation Method:");
    return y;
}

} // namespace

// The range is asserted before the lookup, and both ends are included. The table is built once, on
// the first call, and never changed afterwards, so the returned reference stays valid until the
// program ends.
const TPayrollCalculatorYear& TPayrollCalculatorYear::Of(int year)
{
    TESSALY_ASSERT(year >= 2009 && year <= TPayrollProcessorFactory::LastYear, "Payroll.Calc.MY.Year: a calculator serves the statute years from 2009");
    static const std::map<int, TPayrollCalculatorYear> years = [] {
        std::map<int, TPayrollCalculatorYear> all;
        for (int y = 2009; y <= TPayrollProcessorFactory::LastYear; ++y)
            all.emplace(y, CalcYearOf(y));
        return all;
    }();
    return years.at(year);
}

// Sorts a copy, so Reliefs keeps the order of the screen. In 2022 the rows run TD.8500, TD.5000,
// TD.4000, TD.9000, while the sorted list puts TD.4000 and TD.5000 before TD.5500. Comparing as
// text is enough because every code is "TD." and four digits.
QStringList TPayrollCalculatorYear::ComputeCodes() const
{
    QStringList codes;
    for (const TPayrollCalculatorRelief& r : Reliefs)
        codes << r.Code;
    if (ReliefsByCode)
        std::sort(codes.begin(), codes.end());
    return codes;
}

// One list for all years; a year without benefits is told apart by its Benefits switch, not by an
// empty list. The codes are also the keys of the input's Benefits map and the codes of the payroll
// items, so they must match in all three places.
const std::vector<TPayrollCalculatorBenefit>& TPayrollCalculatorYear::BenefitRows()
{
    static const std::vector<TPayrollCalculatorBenefit> rows {
        { QStringLiteral("TB.1000"), QStringLiteral("Motorcar") },
        { QStringLiteral("TB.1500"), QStringLiteral("Driver Provided") },
        { QStringLiteral("TB.2000"), QStringLiteral("Household Furnishings, Apparatus and Appliances") },
        { QStringLiteral("TB.2500"), QStringLiteral("Entertainment and Recreation") },
        { QStringLiteral("TB.3000"), QStringLiteral("Gardener") },
        { QStringLiteral("TB.3500"), QStringLiteral("Household Servant") },
        { QStringLiteral("TB.4000"), QStringLiteral("Vacation Benefit") },
        { QStringLiteral("TB.4500"), QStringLiteral("Recreational Club Membership") },
        { QStringLiteral("TB.5000"), QStringLiteral("Miscellaneous") },
        { QStringLiteral("TB.5500"), QStringLiteral("Value of Living Accommodation") },
    };
    return rows;
}

// A number without a caption, 2 included, gives a null string and raises nothing.
QString TPayrollCalculatorYear::MethodCaption(int method)
{
    switch (method) {
    case 1:
        return QStringLiteral("Schedule Table & Formula");
    case 3:
        return QStringLiteral("Computerised Calculation");
    case 4:
        return QStringLiteral("Returning Expert Program (REP)");
    case 5:
        return QStringLiteral("Knowledge Worker (IRDA)");
    case 6:
        return QStringLiteral("Position of C-Suite");
    default:
        return QString();
    }
}
