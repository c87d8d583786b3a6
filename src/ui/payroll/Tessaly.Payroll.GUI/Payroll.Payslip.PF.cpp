#include "Payroll.Payslip.PF.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>

#include "App.Session.h"
#include "DataSnap.Session.h"
#include "Lookup.Catalog.h"
#include "Lookup.Edit.h"
#include "Lookup.Form.h"

namespace {
struct TPayslipPFLookup {
    const char* Placeholder;
    const char* Component;
    const char* LP;
    const char* Param;
};
const TPayslipPFLookup kPayslipPFLookups[] = {
    { "Employee", "HR_Employee", "Employee.LP", "Employee" },
    { "Branch", "HR_Branch", "Branch.LP", "Branch" },
    { "Department", "HR_Department", "Department.LP", "Department" },
    { "Group", "HR_Group", "Group.LP", "Group" },
    { "Category", "HR_Category", "Category.LP", "Category" },
    { "Project", "HR_Project", "Project.LP", "Project" },
    { "Job", "HR_Job", "Job.LP", "Job" },
    { "Task", "HR_Task", "Task.LP", "Task" },
};
const std::pair<const char*, const char*> kPayslipSortItems[] = { { "Employee", "Employee" }, { "Name", "Employee Name" },
    { "Branch", "Branch" }, { "Department", "Department" }, { "HRGroup", "Group" }, { "Category", "Category" }, { "Project", "Project" },
    { "Job", "Job" }, { "Task", "Task" } };
const std::pair<const char*, int> kPayslipPayTypes[] = { { "Cash", 1 }, { "Cheque", 2 }, { "Direct Transfer", 3 } };

// A lookup of a package that is not loaded leaves the edit without rows;
// the form still gives its parameters.
ILookupPropPtr PayslipLookupOf(const char* key)
{
    try {
        return TLookupFactory::NewLP(QLatin1String(key));
    } catch (const std::exception&) {
        return nullptr;
    }
}
} // namespace

TPF_PayrollPayslip::TPF_PayrollPayslip(QWidget* owner)
    : QWidget(owner)
{
    setWindowTitle(QStringLiteral("Payroll Payslip"));
    const auto broker = TAppSession::Broker();
    // Compact, so that the page below gets the room: the run beside the
    // payment types, the eight selections in two columns, and the sort
    // order beside the message.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    const auto label = [this](const QString& text) {
        auto* l = new QLabel(text, this);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    FProcess = new TLookupEdit(this);
    FProcess->setObjectName(QStringLiteral("edProcess"));
    if (broker)
        if (const auto lp = PayslipLookupOf("Payroll.Process.LP"))
            FProcess->SetLookup(lp, broker);
    // The latest run (the lookup lists the newest first), until the opener
    // names another.
    if (FProcess->Lookup() && FProcess->Value().isEmpty() && FProcess->Form()->Model()->rowCount() > 0)
        FProcess->SetValue(FProcess->Form()->Model()->Text(0, FProcess->Lookup()->KeyField()));
    grid->addWidget(label(QStringLiteral("Process:")), 0, 0);
    grid->addWidget(FProcess, 0, 1);
    int i = 0;
    for (const auto& l : kPayslipPFLookups) {
        auto* edit = new TMultiLookupEdit(this);
        edit->setObjectName(QLatin1String(l.Component));
        if (broker)
            if (const auto lp = PayslipLookupOf(l.LP))
                edit->SetLookup(lp, broker);
        const int row = 1 + i % 4, column = i / 4 * 2;
        grid->addWidget(label(QLatin1String(l.Placeholder) + u':'), row, column);
        grid->addWidget(edit, row, column + 1);
        FLookups.emplace_back(QLatin1String(l.Param), edit);
        ++i;
    }
    auto* types = new QHBoxLayout();
    for (const auto& [caption, value] : kPayslipPayTypes) {
        auto* box = new QCheckBox(QLatin1String(caption), this);
        box->setProperty("PayType", value);
        types->addWidget(box);
        FPayTypes.push_back(box);
    }
    types->addStretch(1);
    grid->addWidget(label(QStringLiteral("Payment Type:")), 0, 2);
    grid->addLayout(types, 0, 3);
    FSortBy = new QListWidget(this);
    FSortBy->setObjectName(QStringLiteral("edSort"));
    FSortBy->setDragDropMode(QAbstractItemView::InternalMove);
    for (const auto& [name, caption] : kPayslipSortItems) {
        auto* item = new QListWidgetItem(QLatin1String(caption), FSortBy);
        item->setData(Qt::UserRole, QLatin1String(name));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    // Columns of three names: every item in sight without a scroll bar, and
    // still a list whose order the user drags.
    FSortBy->setFlow(QListView::TopToBottom);
    FSortBy->setWrapping(true);
    FSortBy->setResizeMode(QListView::Adjust);
    FSortBy->setGridSize(QSize(FSortBy->fontMetrics().horizontalAdvance(QStringLiteral("Employee Name")) + 40, FSortBy->fontMetrics().height() + 6));
    FSortBy->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FSortBy->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FSortBy->setFixedHeight(3 * (FSortBy->fontMetrics().height() + 6) + 2 * FSortBy->frameWidth() + 6);
    FSortBy->setMinimumWidth(3 * FSortBy->gridSize().width() + 2 * FSortBy->frameWidth() + 6);
    auto* sortLabel = label(QStringLiteral("Sort By:"));
    sortLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(sortLabel, 5, 0);
    grid->addWidget(FSortBy, 5, 1);
    FMessage = new QPlainTextEdit(this);
    FMessage->setObjectName(QStringLiteral("edMessage"));
    FMessage->setPlainText(QStringLiteral("Notes: "));
    FMessage->setFixedHeight(FSortBy->height());
    auto* messageLabel = label(QStringLiteral("Payslip Message:"));
    messageLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(messageLabel, 5, 2);
    grid->addWidget(FMessage, 5, 3);
    // The drag-and-drop actions name the form after its class without the
    // leading T.
    setObjectName(QStringLiteral("PF_PayrollPayslip"));
    FDropTarget = new TDragDropTarget(this);
}

void TPF_PayrollPayslip::SetLookupValue(const QString& lookupName, const QStringList& values)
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

int64_t TPF_PayrollPayslip::ProcessKey() const
{
    // Without the lookup's rows (no company open, its package absent) the
    // opener's run stands.
    const QString text = FProcess->Lookup() ? FProcess->Value() : QString::number(FOpenedKey);
    bool ok = false;
    const qlonglong key = text.toLongLong(&ok);
    return ok ? key : 0;
}

void TPF_PayrollPayslip::SetProcessKey(int64_t key)
{
    FOpenedKey = key;
    if (FProcess->Lookup())
        FProcess->SetValue(QString::number(key));
}

TMultiLookupEdit* TPF_PayrollPayslip::Lookup(const QString& componentName) const
{
    return findChild<TMultiLookupEdit*>(componentName);
}

void TPF_PayrollPayslip::VisitCatalogIntf(const TCatalog_ValuesPtr& values)
{
    if (values && values->Contains(QStringLiteral("PRKey")))
        SetProcessKey(values->Get(QStringLiteral("PRKey"))->AsVariant().AsInt64());
}

std::vector<std::pair<QString, IValuePtr>> TPF_PayrollPayslip::GetDataParams()
{
    std::vector<std::pair<QString, IValuePtr>> params;
    for (const auto& [name, edit] : FLookups) {
        const IValueListPtr list = TValueList::New();
        for (const QString& code : edit->Values())
            list->Add(TValueString::New(code));
        params.emplace_back(name, list);
    }
    params.emplace_back(QStringLiteral("PRKey"), TValueInt64::New(ProcessKey()));
    QStringList sort;
    for (int i = 0; i < FSortBy->count(); ++i)
        if (FSortBy->item(i)->checkState() == Qt::Checked)
            sort << FSortBy->item(i)->data(Qt::UserRole).toString();
    params.emplace_back(QStringLiteral("SortBy"), TValueString::New(sort.join(u';')));
    params.emplace_back(QStringLiteral("Message"), TValueString::New(FMessage->toPlainText()));
    const IValueListPtr types = TValueList::New();
    for (QCheckBox* box : FPayTypes)
        if (box->isChecked())
            types->Add(TValueInteger::New(box->property("PayType").toInt()));
    params.emplace_back(QStringLiteral("PayType"), types);
    return params;
}
