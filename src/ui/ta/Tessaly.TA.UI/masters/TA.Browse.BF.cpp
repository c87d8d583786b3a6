#include "TA.Browse.BF.h"

TBF_TAMaster::TBF_TAMaster(QWidget* owner, const char* caption)
    : QWidget(owner)
{
    setWindowTitle(QLatin1String(caption));
}

TGridColumns TBF_TAMaster::BrowseColumns(const IMemDataSetPtr&)
{
    const auto column = [](const char* field, const char* caption, bool visible, int width) {
        TGridColumn c;
        c.FieldName = QLatin1String(field);
        c.Caption = QLatin1String(caption);
        c.Visible = visible;
        c.Customisable = visible;
        c.Width = width;
        return c;
    };
    TGridColumn code = column("Code", "Code", true, 150);
    code.Footer = TGridFooterKind::Count;
    TGridColumn active = column("IsActive", "Active", true, 90);
    active.Choices = { { TVariant(1), QStringLiteral("Yes"), QIcon() }, { TVariant(0), QStringLiteral("No"), QIcon() } };
    return { column("AutoKey", "AutoKey", false, 60), code, column("Description", "Description", true, 420), active,
        column("IsDefault", "Default", false, 60) };
}

TBF_WorkSession::TBF_WorkSession(QWidget* owner)
    : TBF_TAMaster(owner, "Work Session")
{
}

TBF_WorkOT::TBF_WorkOT(QWidget* owner)
    : TBF_TAMaster(owner, "Work OT")
{
}
