#include "Leave.Browse.BF.h"

TBF_LeaveBrowse::TBF_LeaveBrowse(QWidget* owner, const char* caption, std::vector<TLeaveBrowseColumn> columns)
    : QWidget(owner)
    , FColumns(std::move(columns))
{
    setWindowTitle(QLatin1String(caption));
}

TGridColumns TBF_LeaveBrowse::BrowseColumns(const IMemDataSetPtr&)
{
    TGridColumns columns;
    for (const auto& c : FColumns) {
        TGridColumn g;
        g.FieldName = QLatin1String(c.Field);
        g.Caption = QLatin1String(c.Caption);
        g.Visible = c.Visible;
        g.Customisable = c.Visible;
        if (g.FieldName == QLatin1String("Code")) {
            g.Footer = TGridFooterKind::Count;
            g.Width = 150;
        } else if (g.FieldName == QLatin1String("Description")) {
            g.Width = 420;
        } else if (g.FieldName.startsWith(QLatin1String("Is"))) {
            // The flags are small whole numbers: shown as words.
            g.Choices = { { TVariant(1), QStringLiteral("Yes"), QIcon() }, { TVariant(0), QStringLiteral("No"), QIcon() } };
            g.Width = 90;
        } else {
            g.Width = 90;
        }
        columns.push_back(g);
    }
    return columns;
}

TBF_LeaveType::TBF_LeaveType(QWidget* owner)
    : TBF_LeaveBrowse(owner, "Leave Type",
          { { "AutoKey", "AutoKey", false }, { "Code", "Code", true }, { "Description", "Description", true }, { "Caption", "Caption", true },
              { "IsActive", "Active", true }, { "IsDefault", "IsDefault", false }, { "IsEntitle", "Is Entitle", true },
              { "IsUnpaid", "Is Unpaid", true }, { "IsBF", "BF", true } })
{
}

TBF_LeaveGroup::TBF_LeaveGroup(QWidget* owner)
    : TBF_LeaveBrowse(owner, "Leave Group",
          { { "AutoKey", "AutoKey", false }, { "Code", "Code", true }, { "Description", "Description", true }, { "IsDefault", "Default", false },
              { "IsActive", "Active", true } })
{
}

TBF_Calendar::TBF_Calendar(QWidget* owner)
    : TBF_LeaveBrowse(owner, "Public Holiday Calendar",
          { { "AutoKey", "AutoKey", false }, { "Code", "Code", true }, { "Description", "Description", true }, { "IsActive", "Active", true },
              { "IsDefault", "Default", false } })
{
}
