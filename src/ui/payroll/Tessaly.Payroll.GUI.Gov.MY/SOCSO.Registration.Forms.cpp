#include "SOCSO.Registration.Forms.h"

#include "App.Session.h"
#include "DataSnap.Session.h"
#include "Lookup.Catalog.h"
#include "Lookup.Edit.h"
#include "Lookup.Form.h"

namespace {
struct TSOCSORegistrationLookup {
    const char* Caption;
    const char* Component;
    const char* LP;
    const char* Param;
};
const TSOCSORegistrationLookup kSOCSORegistrationLookups[] = {
    { "Employee", "HR_Employee", "Employee.LP", "Employee" },
    { "Branch", "HR_Branch", "Branch.LP", "Branch" },
    { "Department", "HR_Department", "Department.LP", "Department" },
    { "Group", "HR_Group", "Group.LP", "Group" },
    { "Category", "HR_Category", "Category.LP", "Category" },
    { "Project", "HR_Project", "Project.LP", "Project" },
    { "Job", "HR_Job", "Job.LP", "Job" },
    { "Task", "HR_Task", "Task.LP", "Task" },
};

// A lookup of a package that is not loaded leaves the edit without rows;
// the form still gives its parameters.
ILookupPropPtr SOCSORegistrationLookupOf(const char* key)
{
    try {
        return TLookupFactory::NewLP(QLatin1String(key));
    } catch (const std::exception&) {
        return nullptr;
    }
}
} // namespace

TPF_SOCSORegistration::TPF_SOCSORegistration(QWidget* owner, const QString& caption, const QString& yearLabel, const QString& monthLabel,
    const QString& dropName)
    : TContribMonthPF(owner, caption, yearLabel, monthLabel)
{
    const auto broker = TAppSession::Broker();
    int i = 0;
    for (const auto& l : kSOCSORegistrationLookups) {
        auto* edit = new TMultiLookupEdit(this);
        edit->setObjectName(QLatin1String(l.Component));
        edit->setMinimumWidth(260);
        if (broker)
            if (const auto lp = SOCSORegistrationLookupOf(l.LP))
                edit->SetLookup(lp, broker);
        // Two columns of four beside the month.
        auto* label = new QLabel(QLatin1String(l.Caption) + u':', this);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        const int row = i % 4, column = 2 + i / 4 * 2;
        FLayout->addWidget(label, row, column);
        FLayout->addWidget(edit, row, column + 1);
        FLookups.emplace_back(QLatin1String(l.Param), edit);
        ++i;
    }
    FLayout->setColumnStretch(3, 1);
    FLayout->setColumnStretch(5, 1);
    // The drag-and-drop actions name the form after its class without the
    // leading T.
    setObjectName(dropName);
    FDropTarget = new TDragDropTarget(this);
}

TMultiLookupEdit* TPF_SOCSORegistration::Lookup(const QString& componentName) const
{
    for (const auto& [param, edit] : FLookups)
        if (edit->objectName() == componentName)
            return edit;
    return nullptr;
}

void TPF_SOCSORegistration::SetLookupValue(const QString& lookupName, const QStringList& values)
{
    TMultiLookupEdit* edit = Lookup(lookupName);
    if (!edit || !edit->Form())
        return;
    // A selection holds only codes of rows read, and the drop may come
    // before the user ever opened the list.
    if (edit->Form()->Model()->rowCount() == 0)
        edit->Refresh();
    QStringList selection = edit->Values();
    for (const QString& code : values)
        if (!selection.contains(code))
            selection << code;
    edit->SetValues(selection);
}

std::vector<std::pair<QString, IValuePtr>> TPF_SOCSORegistration::GetDataParams()
{
    std::vector<std::pair<QString, IValuePtr>> params;
    for (const auto& [name, edit] : FLookups) {
        const IValueListPtr list = TValueList::New();
        for (const QString& code : edit->Values())
            list->Add(TValueString::New(code));
        params.emplace_back(name, list);
    }
    params.emplace_back(QStringLiteral("Year"), TValueInteger::New(Year()->value()));
    params.emplace_back(QStringLiteral("Month"), TValueInteger::New(Month()->value()));
    return params;
}

TPF_SOCSOBorang2::TPF_SOCSOBorang2(QWidget* owner)
    : TPF_SOCSORegistration(owner, QStringLiteral("SOCSO Borang 2"), QStringLiteral("Join Year:"), QStringLiteral("Join Month:"),
          QStringLiteral("PF_SOCSOBorang2"))
{
}

TPF_SOCSOBorang3::TPF_SOCSOBorang3(QWidget* owner)
    : TPF_SOCSORegistration(owner, QStringLiteral("SOCSO Borang 3"), QStringLiteral("Resign Year:"), QStringLiteral("Resign Month:"),
          QStringLiteral("PF_SOCSOBorang3"))
{
}

TDF_SOCSOBorang2::TDF_SOCSOBorang2(QWidget* owner)
    : TContribDF(owner, QStringLiteral("SOCSO Borang 2"),
          { { "Employee", "Name" }, { "New IC", "NewIC" }, { "Old IC", "OldIC" }, { "DOB", "DOB" }, { "Gender", "Gender" },
              { "Join Date", "JoinDate" }, { "SOCSO No.", "SOCSONo" }, { "Job Title", "JobTitle" } },
          QString(), false)
{
}

TDF_SOCSOBorang3::TDF_SOCSOBorang3(QWidget* owner)
    : TContribDF(owner, QStringLiteral("SOCSO Borang 3"),
          { { "Employee", "Name" }, { "New IC", "NewIC" }, { "Old IC", "OldIC" }, { "Resign Date", "ResignDate" }, { "SOCSO No.", "SOCSONo" } },
          QString(), false)
{
}
