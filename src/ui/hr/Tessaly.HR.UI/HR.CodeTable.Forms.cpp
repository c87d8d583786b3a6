/*
 * Builds the browse lists and entry editors of the HR code tables from two shared classes, so each
 * concrete screen is just a constructor that hands over its names and options. A list takes its
 * columns from one static table and gets its row styling once the base class has shown it. An
 * editor creates its widgets in the constructor and later connects them to the dataset fields
 * through the binder. Both sides use the same field names, Code, Description, IsActive and
 * IsDefault, so renaming a field means changing the column table, the cell styler and the bindings
 * together.
 */
#include "HR.CodeTable.Forms.h"

#include <QtGui/QFont>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include "Grid.Model.h"
#include "Grid.View.h"

namespace {
// The field names here are looked up by name in the rows. IsDefault has to stay in the table
// although it is not displayed, since the bold marking belongs to it.
const THRBrowseColumn kHRCodeTableColumns[] = {
    { "AutoKey", "AutoKey", false, THRColumnKind::Text, true },
    { "Code", "Code", true },
    { "Description", "Description", true },
    { "Active", "IsActive", true, THRColumnKind::Check },
    { "Default", "IsDefault", false, THRColumnKind::Check, true },
};
} // namespace

THRCodeTableBrowse::THRCodeTableBrowse(QWidget* owner, const QString& formClass, bool draggable)
    : THRBrowseForm(owner, formClass, draggable)
{
    // Drops the four-character prefix of the class name and puts a new one in front: TBF_Branch
    // becomes BF_Branch. A class name without such a prefix would lose its first letters.
    setWindowTitle(QStringLiteral("BF_") + formClass.mid(4));
}

void THRCodeTableBrowse::BrowseShown()
{
    // The base class goes first; the styler below needs the grid's model, and without a model the
    // marking is skipped.
    THRBrowseForm::BrowseShown();
    // The default code is marked in bold though its column stays hidden.
    if (TGridModel* model = Grid()->Model())
        model->SetCellStyler([](const TGridModel& m, int row, int, TGridCellStyle& style) {
            // The column argument is ignored, so the whole row turns bold and not just one cell.
            // Only the value 1 counts as default.
            style.Bold = m.Value(row, QStringLiteral("IsDefault")).AsInteger() == 1;
        });
}

TGridColumns THRCodeTableBrowse::Columns(const IMemDataSetPtr&)
{
    // The rows passed in are not consulted: each code table gets the same columns whatever its
    // dataset holds.
    return ColumnsOfTable(std::begin(kHRCodeTableColumns), std::end(kHRCodeTableColumns));
}

THRCodeTableEntry::THRCodeTableEntry(QWidget* owner, const QString& formClass, const QString& caption, const QString& codeHint,
    const QString& descriptionHint)
    : QWidget(owner)
{
    // Cuts the leading T, so TEF_Job is named EF_Job.
    setObjectName(formClass.mid(1));
    setWindowTitle(caption);
    auto* outer = new QVBoxLayout(this);
    FFields = new QGridLayout();
    // Column 2 holds no widgets. It takes up the spare width, which keeps labels and editors
    // together on the left.
    FFields->setColumnStretch(2, 1);
    outer->addLayout(FFields);
    outer->addStretch(1);
    const auto row = [this](const QString& label, QWidget* w) {
        // The row number is read once, before the label goes in, so that label and editor share
        // it. An empty QGridLayout already reports one row, so Code lands in row 1, Description in
        // row 2 and the check boxes in row 3.
        const int r = FFields->rowCount();
        auto* l = new QLabel(label, this);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        FFields->addWidget(l, r, 0);
        FFields->addWidget(w, r, 1, Qt::AlignLeft);
    };
    FCode = new QLineEdit(this);
    FCode->setObjectName(QStringLiteral("edCode"));
    FCode->setToolTip(codeHint);
    // Sized by the widget's own font: room for about 12 capital Ms here and 36 for the
    // description, whatever the display scaling.
    FCode->setFixedWidth(FCode->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 12);
    row(QStringLiteral("Code:"), FCode);
    FDescription = new QLineEdit(this);
    FDescription->setObjectName(QStringLiteral("edDescription"));
    FDescription->setToolTip(descriptionHint);
    FDescription->setFixedWidth(FDescription->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 36);
    row(QStringLiteral("Description:"), FDescription);
    FActive = new QCheckBox(QStringLiteral("Active"), this);
    FActive->setObjectName(QStringLiteral("edIsActive"));
    FDefault = new QCheckBox(QStringLiteral("Default"), this);
    FDefault->setObjectName(QStringLiteral("btnDefault"));
    auto* flags = new QHBoxLayout();
    flags->addWidget(FActive);
    flags->addWidget(FDefault);
    flags->addStretch(1);
    // Placed below the last labelled row and in the editor column, so the boxes line up with the
    // edits above them.
    FFields->addLayout(flags, FFields->rowCount(), 1);
    // Giving the focus to the form puts the cursor in the code edit.
    setFocusProxy(FCode);
}

void THRCodeTableEntry::BindEditors(TEntryFormBinder& binder)
{
    // Relies on the widgets made in the constructor; the binder gets the raw pointers, which stay
    // valid as long as this form lives.
    binder.Bind(FCode, QStringLiteral("Code"));
    binder.Bind(FDescription, QStringLiteral("Description"));
    binder.Bind(FActive, QStringLiteral("IsActive"));
    binder.Bind(FDefault, QStringLiteral("IsDefault"));
}

// The class name is passed as text because metaObject() would still report the base class while
// the base constructor runs.
TBF_Branch::TBF_Branch(QWidget* owner)
    : THRCodeTableBrowse(owner, QStringLiteral("TBF_Branch"), true)
{
}

// Category, Race and HistoryType pass false for dragging; the other six lists pass true.
TBF_Category::TBF_Category(QWidget* owner)
    : THRCodeTableBrowse(owner, QStringLiteral("TBF_Category"), false)
{
}

TEF_Category::TEF_Category(QWidget* owner)
    : THRCodeTableEntry(owner, QStringLiteral("TEF_Category"), QStringLiteral("Category"))
{
}

TBF_Department::TBF_Department(QWidget* owner)
    : THRCodeTableBrowse(owner, QStringLiteral("TBF_Department"), true)
{
}

// The one editor here that supplies hints for its code and description edits; the others rely on
// the default arguments.
TEF_Department::TEF_Department(QWidget* owner)
    : THRCodeTableEntry(owner, QStringLiteral("TEF_Department"), QStringLiteral("Department"), QStringLiteral("Department Code"), QStringLiteral("Department Description"))
{
}

TBF_Group::TBF_Group(QWidget* owner)
    : THRCodeTableBrowse(owner, QStringLiteral("TBF_Group"), true)
{
}

TEF_Group::TEF_Group(QWidget* owner)
    : THRCodeTableEntry(owner, QStringLiteral("TEF_Group"), QStringLiteral("Group"))
{
}

TBF_Job::TBF_Job(QWidget* owner)
    : THRCodeTableBrowse(owner, QStringLiteral("TBF_Job"), true)
{
}

TEF_Job::TEF_Job(QWidget* owner)
    : THRCodeTableEntry(owner, QStringLiteral("TEF_Job"), QStringLiteral("Job"))
{
}

TBF_Project::TBF_Project(QWidget* owner)
    : THRCodeTableBrowse(owner, QStringLiteral("TBF_Project"), true)
{
}

TEF_Project::TEF_Project(QWidget* owner)
    : THRCodeTableEntry(owner, QStringLiteral("TEF_Project"), QStringLiteral("Project"))
{
}

TBF_Race::TBF_Race(QWidget* owner)
    : THRCodeTableBrowse(owner, QStringLiteral("TBF_Race"), false)
{
}

TEF_Race::TEF_Race(QWidget* owner)
    : THRCodeTableEntry(owner, QStringLiteral("TEF_Race"), QStringLiteral("Race"))
{
}

TBF_Task::TBF_Task(QWidget* owner)
    : THRCodeTableBrowse(owner, QStringLiteral("TBF_Task"), true)
{
}

TEF_Task::TEF_Task(QWidget* owner)
    : THRCodeTableEntry(owner, QStringLiteral("TEF_Task"), QStringLiteral("Task"))
{
}

TBF_HistoryType::TBF_HistoryType(QWidget* owner)
    : THRCodeTableBrowse(owner, QStringLiteral("TBF_HistoryType"), false)
{
}

TEF_HistoryType::TEF_HistoryType(QWidget* owner)
    : THRCodeTableEntry(owner, QStringLiteral("TEF_HistoryType"), QStringLiteral("History Type"))
{
}
