#include "Bonus.Director.Payroll.MY2009.fm.h"

#include <QtWidgets/QVBoxLayout>

#include "Grid.Editors.h"
#include "Grid.View.h"
#include "Payroll.Item.Page.h"

TPayroll_Item_MY2009_fm::TPayroll_Item_MY2009_fm(bool director, QWidget* owner)
    : QWidget(owner)
    , FDirector(director)
{
    setObjectName(director ? QStringLiteral("Director_Payroll_MY2009_fm") : QStringLiteral("Bonus_Payroll_MY2009_fm"));
    setWindowTitle(director ? QStringLiteral("Director") : QStringLiteral("Bonus"));
    resize(director ? 737 : 753, 310);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    FGrid = new TGridView(this);
    FGrid->setObjectName(QStringLiteral("grid"));
    FGrid->SetColumnsFitWidth(true);
    layout->addWidget(FGrid);
}

QStringList TPayroll_Item_MY2009_fm::TaxCategories() { return TPayrollItemPage::TaxCategories(); }

TGridColumns TPayroll_Item_MY2009_fm::FormSetColumns()
{
    const auto column = [](const char* field, const char* caption, bool visible) {
        TGridColumn c;
        c.FieldName = QLatin1String(field);
        c.Caption = QLatin1String(caption);
        c.Visible = visible;
        return c;
    };
    TGridColumns cs {
        column("EntryDate", "Entry Date", false),
        column("TransDate", "Trans Date", true),
        column("PostDate", "Post Date", true),
        column("PayYear", "Pay Year", false),
        column("EMPLOYEE", "Employee", true),
        column("PROJECT", "Project", false),
        column("JOB", "Job", false),
        column("TASK", "Task", false),
        column("DESCRIPTION", "Description", true),
    };
    TGridColumn category = column("TaxCategory", "Tax Category", false);
    category.EditorName = kGridEditor_ImageCombo;
    for (const QString& code : TaxCategories())
        category.Choices.push_back({ TVariant(code), code, {} });
    cs.push_back(category);
    cs.push_back(column("EE_EPFRate", "EPF Rate", false));
    cs.push_back(column("WAGES", "Wages ", !FDirector));
    if (!FDirector)
        cs.push_back(column("RATE", "Rate", true));
    TGridColumn amount = column("AMOUNT", "Amount", true);
    amount.Footer = TGridFooterKind::Sum;
    cs.push_back(amount);
    cs.push_back(column("EPFAmount", "EPF Amount", false));
    TGridColumn pcb = column("PCBAmount", "PCB Amount", false);
    pcb.Footer = TGridFooterKind::Sum;
    cs.push_back(pcb);
    for (const char* flag : { "EPF", "SOCSO", "PCB", "EIS", "EA" }) {
        TGridColumn c = column(flag, "", false);
        c.Width = 20;
        cs.push_back(c);
    }
    TGridColumn pa = column("PA", "PCB (A)", false);
    pa.Width = 20;
    cs.push_back(pa);
    TGridColumn status = column("UpdateStatus", "Update Status", false);
    status.Customisable = false;
    cs.push_back(status);
    cs[4].Footer = TGridFooterKind::Count;
    return cs;
}
