#include "Bonus.Director.Payroll.MY2009.fm.h"

TPayroll_Item_MY2009_fm::TPayroll_Item_MY2009_fm(bool director, QWidget* owner)
    : TPayrollItemPage(director ? "Director_Payroll_MY2009_fm" : "Bonus_Payroll_MY2009_fm", director ? "Director" : "Bonus", owner)
    , FDirector(director)
{
    resize(director ? 737 : 753, 310);
}

TGridColumns TPayroll_Item_MY2009_fm::KindColumns()
{
    TGridColumns cs {
        Column("EntryDate", "Entry Date", false),
        Column("TransDate", "Trans Date"),
        Column("PostDate", "Post Date"),
        Column("PayYear", "Pay Year", false),
        LookupColumn("EMPLOYEE", "Employee", "Employee.Active.LP"),
        LookupColumn("PROJECT", "Project", "Project.LP", false),
        LookupColumn("JOB", "Job", "Job.LP", false),
        LookupColumn("TASK", "Task", "Task.LP", false),
        Column("DESCRIPTION", "Description"),
    };
    std::vector<TGridChoice> categories;
    for (const QString& code : TaxCategories())
        categories.push_back({ TVariant(code), code, {} });
    cs.push_back(ChoiceColumn("TaxCategory", "Tax Category", categories, false));
    cs.push_back(Column("EE_EPFRate", "EPF Rate", false));
    cs.push_back(Column("WAGES", "Wages ", !FDirector));
    if (!FDirector)
        cs.push_back(Column("RATE", "Rate"));
    TGridColumn amount = Column("AMOUNT", "Amount");
    amount.Footer = TGridFooterKind::Sum;
    PayrollValueFormat(amount);
    cs.push_back(amount);
    TGridColumn epf = Column("EPFAmount", "EPF Amount", false);
    PayrollValueFormat(epf);
    cs.push_back(epf);
    TGridColumn pcb = Column("PCBAmount", "PCB Amount", false);
    pcb.Footer = TGridFooterKind::Sum;
    PayrollValueFormat(pcb);
    cs.push_back(pcb);
    for (const char* flag : { "EPF", "SOCSO", "PCB", "EIS", "EA" })
        cs.push_back(FlagColumn(QLatin1String(flag)));
    cs.push_back(FlagColumn(QStringLiteral("PA")));
    TGridColumn status = Column("UpdateStatus", "Update Status", false);
    status.Customisable = false;
    cs.push_back(status);
    return cs;
}
