#pragma once
// Whole 2008 pay sheets on the program's throwaway company: a scenario makes
// its own masters and settings under new codes, processes a run, opens the
// 2008 pay sheet of its employee, may type rows and totals into it and save
// it (which recalculates it), and compares the totals and the sums of the
// item details with worked figures. A sheet that was edited and saved must
// also read back from the company as it was saved (the comparison run).

#include <functional>
#include <initializer_list>
#include <utility>

#include "Payroll.Trans.BO.MY2008.Intf.h"
#include "Payroll.Trans.OPF.TestCase.Sheets.h"

// The twelve item details of a 2008 pay sheet, each with the total of its
// kind, in the order of the sheet.
struct TSheetKind {
    const char* Total;  // "Wages", "Claims", ...
    const char* Detail; // "D_Wages", "D_Claim", ...
};
extern const TSheetKind SheetKinds2008[12];

// A total of a 2008 pay sheet by the name of its getter without "Get"
// ("Wages", "PCB_Bonus", "NetPay"); a name the sheet has no getter of raises.
Currency SheetTotal2008(IBO_PS_2008& sheet, const QString& name);

// Expected figures as the worked examples write them: a total's name and
// the amount in ringgit.
using TSheetFigures = std::initializer_list<std::pair<const char*, const char*>>;

// Sets one of the contribution flags a master or a row carries ("EPF",
// "SOCSO", "PCB", "OT"); another name raises.
template <class T>
void SetContribFlag(T& item, const char* flag, bool on)
{
    const QLatin1String f(flag);
    if (f == QLatin1String("EPF"))
        item.SetEPF(on);
    else if (f == QLatin1String("SOCSO"))
        item.SetSOCSO(on);
    else if (f == QLatin1String("PCB"))
        item.SetPCB(on);
    else if (f == QLatin1String("OT"))
        item.SetOT(on);
    else
        throw Exception(QStringLiteral("No contribution flag %1").arg(f));
}

// The scenarios of the 2008 pay sheets. Before each, on top of the base's
// new contribution setting and employee, the setting counts bonus, director
// fee, paid and unpaid leave for the normal PCB; setting those flags clears
// their additional-PCB twins.
class TTestCase_PaySheet_2008 : public TSheetScenario<TTestCase_PaySheet> {
protected:
    void SetUp() override;

    void ChangeContribution(const std::function<void(IBO_PR_Contribution&)>& change) const;
    // The scenario's employee, changed and saved.
    void ChangeOwnEmployee(const std::function<void(IBO_HR_EMP&)>& change) const { ChangeEmployee(FCode, change); }
    // A child born on the date, appended to the employee's detail "Child".
    static void AddChild(IBO_HR_EMP& employee, TDateTime dob);

    // Masters of one kind ("Payroll.Wages.OPF", ...) appended to one
    // binding and saved together, one a fill; each gets a new 20-character
    // code, its description the code. Their codes, in order.
    using TMasterFill = std::function<void(const IBOPtr&)>;
    static QStringList NewMasters(const char* key, const std::vector<TMasterFill>& fills);
    static QString NewMaster(const char* key, const TMasterFill& fill = {}) { return NewMasters(key, { fill }).front(); }
    // Fills of the contribution flags and rate that masters share.
    static TMasterFill Rate(const char* rate);
    static TMasterFill Flags(std::initializer_list<std::pair<const char*, bool>> flags, const TMasterFill& more = {});

    // The 2008 pay sheet of the scenario's employee in the run.
    TOpenSheet OpenSheet2008(int64_t prKey) const { return OpenSheet("Payroll.PaySheet.2008.OPF", prKey, FCode); }
    static IBO_PS_2008Ptr Sheet2008(const TOpenSheet& s) { return IntfCast<IBO_PS_2008>(s.Sheet); }
    // A new row of a detail of the sheet, filled and posted; the sheet is
    // put in edit first (s.Edit()), as a user's typing puts it.
    // AddRow<IBO_Bonus>(s, "D_Bonus", [](IBO_Bonus& r) { ... }).
    template <class Row>
    static void AddRow(const TOpenSheet& s, const char* detail, const std::function<void(Row&)>& fill)
    {
        const IBOPtr rows = s.Detail(detail);
        RowsOf(rows)->Append();
        fill(*IntfCast<Row>(rows));
        RowsOf(rows)->Post();
    }

    // Each named total within the tolerance; a total of an item kind also
    // has its detail summing to the same figure.
    static void CheckSheet(const IBO_PS_2008Ptr& sheet, TSheetFigures expected);

    // The comparison run: the saved sheet and the sheet loaded afresh from
    // the company must agree in every total and detail sum compared.
    void CheckReadsBack(const IBO_PS_2008Ptr& saved, int64_t prKey) const;
};

// The comparison of two 2008 pay sheets, handed over before it runs.
class IBO_Compare {
public:
    static constexpr const char* IID = "{A77B5C6F-0EF2-4F74-BFE0-E48EC7E117CD}";
    virtual ~IBO_Compare() = default;
    virtual void SetBOs(const IBOPtr& aSourceBO, const IBOPtr& aTargetBO) = 0;
};

// What a comparison run gives back: the number of checks that failed (at
// most one: the first ends the run), of errors (an object that is no 2008
// pay sheet, a getter or detail that raised) and what went wrong first.
struct TCompareResult {
    int Failures = 0;
    int Errors = 0;
    QString Message;
};

// Compares the target (the sheet read afresh) with the source (the sheet
// that was saved): 25 totals, then the sums of the 12 item details, each
// expected = source within the tolerance. The sums are the rows' own, so a
// row saved with a changed amount under an unchanged total is caught. It
// touches no company and changes neither object.
class TTestCase_PaySheet_Compare : public IBO_Compare {
public:
    void SetBOs(const IBOPtr& aSourceBO, const IBOPtr& aTargetBO) override;
    TCompareResult Run() const;

    // The totals compared, in order.
    static const char* const Totals[25];

private:
    void Test_Read() const;

    IBOPtr FSourceBO;
    IBOPtr FTargetBO;
};

// The comparison run on two objects: the saved sheet first.
TCompareResult RunPaySheetCompare(const IBOPtr& aSourceBO, const IBOPtr& aTargetBO);
