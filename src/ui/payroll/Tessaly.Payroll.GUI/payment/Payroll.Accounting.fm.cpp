/*
 * Holds the three screens of the accounting export: the configuration dialog, the preview of the
 * generated documents and the generator form that runs both. The generator reads the stored
 * configuration; Configure shows it in the dialog and writes the result back, while Generate
 * builds documents from it, lets the clerk look at them in the preview and saves them as a zip. In
 * the dialog the account tree is read and filled through TcxTreeList_Map, and Template_To_GUI and
 * GUI_To_Template are each other's counterpart, so a setting added to one needs the other. The GL
 * chart travels apart from the template, as bytes.
 */
#include "Payroll.Accounting.fm.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableView>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "App.Clock.h"
#include "App.ResStr.h"
#include "App.Session.h"
#include "BO.Binding.h"
#include "DataSnap.AccessRight.h"
#include "DataSnap.Catalog.h"
#include "DataSnap.Client.h"
#include "DataSnap.Session.h"
#include "DB.MemDataSet.h"
#include "DP.Intf.h"
#include "Date.Edit.h"
#include "Dialog.Service.h"
#include "Errors.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Lookup.Catalog.h"
#include "Lookup.Edit.h"
#include "Options.h"
#include "Payroll.ResStr.Export.h"
#include "Payroll.ResStr.Reports.h"
#include "Payroll.ResStr.Trans.h"
#include "Report.Access.h"
#include "Payroll.Posting.Batches.h"
#include "Report.Service.h"
#include "ResourceString.h"

using namespace Accounting;

namespace {

// Decimal fields get 18 digits with 4 after the point; for the other types the size alone is set.
TFieldDef AccountingField(const char* name, TFieldType type, int size = 0)
{
    TFieldDef d;
    d.Name = QString::fromLatin1(name);
    d.DataType = type;
    d.Size = size;
    if (type == TFieldType::Decimal) {
        d.Precision = 18;
        d.Scale = 4;
    }
    return d;
}

TGridColumn AccountingColumn(const char* field, const char* caption, int width = 0, TGridFooterKind footer = TGridFooterKind::None)
{
    TGridColumn c;
    c.FieldName = QString::fromLatin1(field);
    c.Caption = QString::fromLatin1(caption);
    c.Width = width;
    c.ReadOnly = true;
    c.Footer = footer;
    return c;
}

// For a value the code needs from the row but the clerk does not, such as ElementIndex in the
// preview.
TGridColumn AccountingHidden(const char* field, const char* caption)
{
    TGridColumn c = AccountingColumn(field, caption);
    c.Visible = false;
    return c;
}

const QColor kAccountingTypeRow(227, 222, 243);

// The GL-code cells: a code's row without its own code shows its type's
// (greyed), and once a chart is loaded a cell is edited with the chart's
// lookup; without one, as plain text.
class TAccountingGLCodeDelegate : public QStyledItemDelegate {
public:
    // The form is kept by reference and read at each paint and edit, so it has to outlive the
    // delegate. The dialog makes the delegate a child of its own tree, which sees to that.
    TAccountingGLCodeDelegate(const TEF_PayrollAccounting& form, QObject* parent)
        : QStyledItemDelegate(parent)
        , FForm(form)
    {
    }
    // Changes only what is painted, never the item. A code row left blank under a type with
    // account 500 shows a grey 500, yet its own text stays empty, and so
    // TcxTreeList_Map::GetAccounts stores no account for it. The row goes on following its type
    // when the type's account changes.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const QTreeWidgetItem* item = FForm.Tree()->itemFromIndex(index);
        if (item && item->parent() && item->text(TEF_PayrollAccounting::ColAccount).trimmed().isEmpty()) {
            option->text = FForm.DisplayedAccount(item);
            option->palette.setColor(QPalette::Text, QColor(128, 128, 128));
        }
    }
    // A chart counts as loaded when its company name is filled, the same test the dialog uses
    // elsewhere. The choice is made each time an edit begins, so loading or removing a file takes
    // effect at the next edit.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (FForm.GLAcc().CompanyName.isEmpty())
            return QStyledItemDelegate::createEditor(parent, option, index);
        auto* edit = new TLookupEdit(parent);
        // The editor lies over the cell; without a filled background the cell's own text could
        // show through it.
        edit->setAutoFillBackground(true);
        edit->SetLookup(FForm.GLAccLookupProp(), TAppSession::Broker());
        return edit;
    }
    // The cast tells which kind of editor createEditor made, so the two need not agree in any
    // other way. The item's own text is loaded, not the grey one inherited from the type: a blank
    // cell opens blank.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        if (auto* edit = qobject_cast<TLookupEdit*>(editor))
            edit->ShowValue(index.data(Qt::EditRole).toString().trimmed());
        else
            QStyledItemDelegate::setEditorData(editor, index);
    }
    // Stores the lookup's value, the code itself, and not the text the editor displays.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (auto* edit = qobject_cast<TLookupEdit*>(editor))
            model->setData(index, edit->Value(), Qt::EditRole);
        else
            QStyledItemDelegate::setModelData(editor, model, index);
    }
    // Gives the editor the whole cell, whichever of the two kinds it is.
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        editor->setGeometry(option.rect);
    }

private:
    const TEF_PayrollAccounting& FForm;
};

// Both texts are escaped because the label is rich text: a "<" or "&" in them would otherwise be
// read as markup.
QLabel* AccountingStep(const QString& step, const QString& text, QWidget* parent)
{
    auto* l = new QLabel(QStringLiteral("<b>%1</b>&nbsp;&nbsp;%2").arg(step.toHtmlEscaped(), text.toHtmlEscaped()), parent);
    return l;
}

} // namespace

// ---------------------------------------------------------------- map

TcxTreeList_Map::TcxTreeList_Map(QTreeWidget* aTreeList, int aColumn_Type, int aColumn_Code, int aColumn_Account)
    : FTreeList(aTreeList), FColumn_Type(aColumn_Type), FColumn_Code(aColumn_Code), FColumn_Account(aColumn_Account)
{
}

// Walks the whole tree and gives one entry for each row, blank accounts included. A type row's key
// is its type; a code row's key is type and code joined by a dot, so code B1 under type A is
// "A.B1". Load builds its keys the same way, and stored maps depend on it.
TAccountMap TcxTreeList_Map::GetAccounts() const
{
    TAccountMap accounts;
    for (QTreeWidgetItemIterator it(FTreeList); *it; ++it) {
        const QTreeWidgetItem* item = *it;
        const QString key = item->parent() ? item->text(FColumn_Type) + u'.' + item->text(FColumn_Code) : item->text(FColumn_Type);
        accounts.emplace_back(key, item->text(FColumn_Account));
    }
    return accounts;
}

// Sets the account of every row from the map. A row the map does not name is blanked, so nothing
// is left over from an earlier map, and an entry without a row is passed over.
void TcxTreeList_Map::Load(const TAccountMap& aAccounts)
{
    // The map is checked in full before the tree is touched, so a key that comes twice raises the
    // error with the accounts on screen still unchanged.
    QHash<QString, QString> byKey;
    for (const auto& [key, account] : aAccounts) {
        if (byKey.contains(key))
            throw EDuplicateKey(QStringLiteral("The account map names %1 twice").arg(key));
        byKey.insert(key, account);
    }
    FTreeList->setUpdatesEnabled(false);
    for (QTreeWidgetItemIterator it(FTreeList); *it; ++it) {
        QTreeWidgetItem* item = *it;
        const QString key = item->parent() ? item->text(FColumn_Type) + u'.' + item->text(FColumn_Code) : item->text(FColumn_Type);
        item->setText(FColumn_Account, byKey.value(key));
    }
    FTreeList->setUpdatesEnabled(true);
}

// ---------------------------------------------------------------- configuration

TEF_PayrollAccounting::TEF_PayrollAccounting(QWidget* owner)
    : QDialog(owner)
{
    setWindowTitle(QStringLiteral("Configure Payroll Accounting"));
    setObjectName(QStringLiteral("EF_PayrollAccounting"));
    try {
        FGLAccLookupProp = TLookupFactory::NewLP(QStringLiteral("GLAccount.LP"));
    } catch (const std::exception&) {
        // The dialog works on with a null lookup, so each use of FGLAccLookupProp to set it up has
        // to test it first, as SetGLAcc does.
        FGLAccLookupProp = nullptr; // the lookups' package absent: codes are typed
    }
    auto* layout = new QVBoxLayout(this);

    auto* step1 = new QHBoxLayout();
    step1->addWidget(AccountingStep(QStringLiteral("STEP 1"), QStringLiteral("Brindle GL Code"), this));
    auto* load = new QPushButton(QStringLiteral("Load From File"), this);
    load->setObjectName(QStringLiteral("btnGLAccLoadFromFile"));
    FRemove = new QPushButton(QStringLiteral("Remove File"), this);
    FRemove->setObjectName(QStringLiteral("btnGLAccRemove"));
    FLastSaved = new QLabel(this);
    FLastSaved->setObjectName(QStringLiteral("lbGLAccLastSaved"));
    FLastSaved->setStyleSheet(QStringLiteral("color: blue;"));
    step1->addWidget(load);
    step1->addWidget(FRemove);
    step1->addWidget(FLastSaved, 1);
    layout->addLayout(step1);

    layout->addWidget(AccountingStep(QStringLiteral("STEP 2"), QStringLiteral("Payroll - Brindle GL Code"), this));
    FTree = new QTreeWidget(this);
    FTree->setObjectName(QStringLiteral("tlType"));
    FTree->setColumnCount(4);
    FTree->setHeaderLabels({ QStringLiteral("Description"), QStringLiteral("Code"), QStringLiteral("GL Code"), QStringLiteral("Type") });
    // Hidden but filled: the type is half of the key under which an account is stored, and
    // TcxTreeList_Map reads it from this column.
    FTree->setColumnHidden(ColType, true);
    FTree->setColumnWidth(ColDescription, 360);
    FTree->setColumnWidth(ColCode, 160);
    FTree->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    FTree->setItemDelegateForColumn(ColAccount, new TAccountingGLCodeDelegate(*this, FTree));
    layout->addWidget(FTree, 1);

    layout->addWidget(AccountingStep(QStringLiteral("STEP 3"), QStringLiteral("Generate Brindle"), this));
    auto* step3 = new QHBoxLayout();
    FPV = new QRadioButton(LoadResString(rc_PaymentVoucher), this);
    FPV->setObjectName(QStringLiteral("rbPV"));
    FJE = new QRadioButton(LoadResString(rc_JournalEntry), this);
    FJE->setObjectName(QStringLiteral("rbJE"));
    FPV->setChecked(true);
    // The group makes the two buttons exclude each other, which the single toggled connection on
    // FPV further down relies on.
    auto* kinds = new QButtonGroup(this);
    kinds->addButton(FPV);
    kinds->addButton(FJE);
    FGroupBy = new QComboBox(this);
    FGroupBy->setObjectName(QStringLiteral("edGroupBy"));
    FGroupBy->setMinimumWidth(150);
    FProject = new QCheckBox(QStringLiteral("With Project Code"), this);
    FProject->setObjectName(QStringLiteral("cbProject"));
    step3->addWidget(FPV);
    step3->addWidget(FJE);
    step3->addSpacing(16);
    step3->addWidget(new QLabel(QStringLiteral("Group By:"), this));
    step3->addWidget(FGroupBy);
    step3->addSpacing(16);
    step3->addWidget(FProject);
    step3->addStretch(1);
    layout->addLayout(step3);
    FPerProcess = new QLabel(this);
    FPerProcess->setObjectName(QStringLiteral("lbEmployeeDocPerProcess"));
    FPerProcess->setStyleSheet(QStringLiteral("color: green; font-weight: bold;"));
    layout->addWidget(FPerProcess);

    layout->addWidget(AccountingStep(QStringLiteral("OPTIONAL"), QString(), this));
    FEmployerJE = new QCheckBox(QStringLiteral("Generate Journal Entry for Employer EPF, SOCSO, EIS, HRDF Accrual"), this);
    FEmployerJE->setObjectName(QStringLiteral("cbGenerateEmployerJE"));
    layout->addWidget(FEmployerJE);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(load, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { LoadGLFile(); }); });
    connect(FRemove, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { RemoveGLFile(); }); });
    // Watching one button is enough: choosing journal entry switches the voucher button off, and
    // that raises toggled here too. Connecting both would run SetDocType twice for each change.
    connect(FPV, &QRadioButton::toggled, this, [this] { SetDocType(FPV->isChecked() ? QStringLiteral("PV") : QStringLiteral("JE")); });
    connect(FGroupBy, &QComboBox::currentTextChanged, this, [this](const QString& text) { SetGroupBy(text); });

    // The map keeps the tree's pointer and column numbers only, so it can be made before the rows
    // are there; it reads them at each call.
    FMap = std::make_unique<TcxTreeList_Map>(FTree, ColType, ColCode, ColAccount);
    TDialogs::Guard([this] { CreateTreeNodes(); });
    // Fills the grouping list for the first time. The button was ticked before its signal was
    // connected, so that tick did not do it.
    SetDocType(QStringLiteral("PV"));
    // Starts without a chart, which brings the caption and the Remove button into line with that
    // state; the caller sets the stored chart afterwards.
    SetGLAcc(QByteArray());
    resize(960, 720);
}

TEF_PayrollAccounting::~TEF_PayrollAccounting() = default;

// Builds the tree's two levels from the payroll types: a row without a parent key becomes a type,
// and a row with one becomes a code below it. Without a session broker the tree stays empty.
// Accounts are not set here, so after a rebuild the map has to be loaded again.
void TEF_PayrollAccounting::CreateTreeNodes()
{
    const IDataSnapBrokerPtr broker = TAppSession::Broker();
    if (!broker)
        return;
    const IDataSnapClientPtr types = TDataSnapClientFactory::New(QStringLiteral("Payroll.Type.MY.DSC"));
    types->SetBroker(broker);
    types->Open();
    const IMemDataSetPtr rows = types->GetMainDataSet();
    FTree->setUpdatesEnabled(false);
    FTree->clear();
    // Holds type rows by their AutoKey. With a type of AutoKey 7 listed, a later row with
    // ParentKey 7 goes below it. Code rows are not entered, so a row that names a code as its
    // parent finds nothing and is skipped.
    QHash<qint64, QTreeWidgetItem*> parents;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        // A null parent key is read as 0, and both mean a type row.
        const qint64 parentKey = rows->FieldByName(QStringLiteral("ParentKey"))->AsVariant().IsNull()
            ? 0
            : rows->FieldByName(QStringLiteral("ParentKey"))->AsInt64();
        QTreeWidgetItem* item = nullptr;
        if (parentKey == 0) {
            item = new QTreeWidgetItem(FTree);
            parents.insert(rows->FieldByName(QStringLiteral("AutoKey"))->AsInt64(), item);
            // All four columns are coloured, so the row reads as one band; a column added to the
            // tree has to be counted here too.
            for (int c = 0; c < 4; ++c)
                item->setBackground(c, kAccountingTypeRow);
        } else if (QTreeWidgetItem* parent = parents.value(parentKey))
            item = new QTreeWidgetItem(parent);
        else
            continue; // a code whose type is not listed before it
        item->setText(ColType, rows->FieldByName(QStringLiteral("Type"))->AsString());
        item->setText(ColCode, rows->FieldByName(QStringLiteral("Code"))->AsString());
        item->setText(ColDescription, rows->FieldByName(QStringLiteral("Description"))->AsString());
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
    FTree->expandAll();
    FTree->setUpdatesEnabled(true);
}

// A row's own account wins, and a type row always answers its own, even blank. A blank code row
// answers its type's: with type A on 500, a blank A.B1 gives 500, and A.B1 on 510 gives 510.
QString TEF_PayrollAccounting::DisplayedAccount(const QTreeWidgetItem* item) const
{
    const QString own = item->text(ColAccount);
    if (!own.trimmed().isEmpty() || !item->parent())
        return own;
    return item->parent()->text(ColAccount).trimmed();
}

// Refills the groupings for the document type. "Employee" is offered for vouchers only, so the
// first choice, selected here, is Employee for PV and Branch for JE.
void TEF_PayrollAccounting::CreateGroupByItems()
{
    // Clearing and filling the box would raise currentTextChanged on the way; it is silenced, and
    // SetGroupBy is called once with the final text.
    const QSignalBlocker block(FGroupBy);
    FGroupBy->clear();
    if (FDocType == QLatin1String("PV"))
        FGroupBy->addItem(QStringLiteral("Employee"));
    for (const char* g : { "Branch", "Department", "HRGroup", "Category" })
        FGroupBy->addItem(QLatin1String(g));
    FGroupBy->setCurrentIndex(0);
    SetGroupBy(FGroupBy->currentText());
}

// Changing the type rebuilds the grouping list and so drops the grouping chosen before. Whoever
// wants a certain grouping sets it after this call, as Template_To_GUI does.
void TEF_PayrollAccounting::SetDocType(const QString& docType)
{
    FDocType = docType;
    CreateGroupByItems();
    NotifyBinding();
}

// Keeps the grouping for the caption alone. What is saved comes from the combo box, which
// GUI_To_Template reads itself.
void TEF_PayrollAccounting::SetGroupBy(const QString& groupBy)
{
    FGroupByText = groupBy;
    NotifyBinding();
}

QString TEF_PayrollAccounting::EmployeeDocPerProcess_Caption() const
{
    return FormatResString(rc_DocPerGroup,
        { LoadResString(FDocType == QLatin1String("PV") ? rc_PaymentVoucher : rc_JournalEntry), FGroupByText });
}

// The chart's time is turned into local time before it is shown. Without a chart the caption is
// empty, and GLAccRemove_Visible hides the button by the same test.
QString TEF_PayrollAccounting::GLAccLastSaved_Caption() const
{
    if (FGLAcc.CompanyName.isEmpty())
        return QString();
    return FormatResString(rc_GLAccLastSaved, { FGLAcc.CompanyName, FGLAcc.TimeStamp.toLocalTime().toString(TDisplayFormat::DateTime()) });
}

bool TEF_PayrollAccounting::GLAccRemove_Visible() const { return !FGLAcc.CompanyName.isEmpty(); }

// Works out all the dependent controls from the current fields. The setters of document type,
// grouping and chart each end up here, so a new setter that changes one of these should call it as
// well.
void TEF_PayrollAccounting::NotifyBinding()
{
    FPerProcess->setText(EmployeeDocPerProcess_Caption());
    FLastSaved->setText(GLAccLastSaved_Caption());
    FRemove->setVisible(GLAccRemove_Visible());
}

// With no chart loaded the answer is empty bytes, not the written form of an empty chart, so that
// "none" is stored as nothing.
QByteArray TEF_PayrollAccounting::GetGLAcc() const { return FGLAcc.CompanyName.isEmpty() ? QByteArray() : FGLAcc.ToBytes(); }

// The one way a chart enters or leaves the dialog; empty bytes stand for none. Accounts already
// typed in the tree are left alone.
void TEF_PayrollAccounting::SetGLAcc(const QByteArray& bytes)
{
    FGLAcc = TGL_ACC::FromBytes(bytes);
    if (FGLAccLookupProp) {
        // The lookup takes the chart's bytes as its single parameter. The old one is cleared
        // first, or the new chart would be added behind the one it replaces.
        FGLAccLookupProp->Params().clear();
        FGLAccLookupProp->Params().push_back(TVariant(bytes));
    }
    NotifyBinding();
    FTree->viewport()->update();
}

// Reads a chart and, if its company is the payroll's own or the clerk agrees, puts it in the
// dialog. Nothing is stored yet: that happens in TfmPayrollAccounting::Configure once the dialog
// is accepted, so Cancel also undoes a loaded file.
void TEF_PayrollAccounting::LoadGLFile()
{
    const QString path = TDialogs::Current()->ChooseFile(QStringLiteral("Load From File"), QStringLiteral("Text files (*.txt)|*.txt"), false);
    if (path.isEmpty())
        return;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw EUserError(QStringLiteral("The file \"%1\" could not be read: %2").arg(QDir::toNativeSeparators(path), f.errorString()));
    const QByteArray bytes = f.readAll();
    // Parsed here to learn the company before anything changes. SetGLAcc parses the same bytes
    // again when the file is taken.
    const TGL_ACC chart = TGL_ACC::FromBytes(bytes);
    // Stays empty when there is no broker; a chart that names a company then differs from it, and
    // the question below is asked.
    QString company;
    if (const IDataSnapBrokerPtr broker = TAppSession::Broker())
        company = TBOBinding::New(TPersistenceClass::Single, broker, QStringLiteral("Payroll.Profile.OPF"))
                      ->Load()
                      ->GetFieldValue(QStringLiteral("CompanyName"))
                      .AsString();
    // The names are compared exactly, so a difference in letter case or spacing is enough to ask.
    // Any answer but Yes leaves the chart loaded before in place.
    if (chart.CompanyName != company
        && TDialogs::Current()->Ask(TQuestionKind::Warning, FormatResString(rc_YouAreTryingToLoadGLFileFromDifferentCompany, { chart.CompanyName }),
               qb_Yes | qb_No)
            != qb_Yes)
        return;
    SetGLAcc(bytes);
}

// Asks only when there is a chart to lose. As with loading, the stored chart changes when the
// dialog is accepted, not here.
void TEF_PayrollAccounting::RemoveGLFile()
{
    if (!FGLAcc.CompanyName.isEmpty()
        && TDialogs::Current()->Ask(TQuestionKind::Confirmation, LoadResString(rc_AreYouSureWantToRemoveGLFile), qb_Yes | qb_No)
            != qb_Yes)
        return;
    SetGLAcc(QByteArray());
}

// Puts a stored template on the screen. The order matters: the document type rebuilds the grouping
// list, so the grouping can be selected only after it. The accounts are loaded even when the
// template has no task; the other controls then keep their defaults. Of several tasks the first is
// shown.
void TEF_PayrollAccounting::Template_To_GUI(const TTemplate& aTemplate)
{
    FMap->Load(aTemplate.MapOf(QStringLiteral("Map1")));
    if (aTemplate.GetTasks().empty())
        return;
    const TTemplateTask& task = aTemplate.GetTasks().front();
    // Any type other than "PV" is shown as a journal entry, as there are just the two buttons.
    const QString docType = task.DocType == QLatin1String("PV") ? QStringLiteral("PV") : QStringLiteral("JE");
    {
        // Ticking either button can raise FPV's toggled signal, which would run SetDocType; it is
        // blocked because the call below does that in either case, also when the button was
        // already ticked.
        const QSignalBlocker block(FPV);
        (docType == QLatin1String("PV") ? FPV : FJE)->setChecked(true);
    }
    SetDocType(docType);
    // An empty stored grouping means one document for each employee; GUI_To_Template turns
    // "Employee" back into empty.
    const QString groupBy = task.GroupBy.isEmpty() ? QStringLiteral("Employee") : task.GroupBy;
    {
        const QSignalBlocker block(FGroupBy);
        // A grouping the list does not offer gives -1 and leaves the box without a selection,
        // while the caption still names the stored one through SetGroupBy.
        FGroupBy->setCurrentIndex(FGroupBy->findText(groupBy));
    }
    SetGroupBy(groupBy);
    FProject->setChecked(task.ProjectInfo == QLatin1String("Project"));
    FEmployerJE->setChecked(task.GenerateEmployerJE);
}

// Writes the accounts as "Map1" and the choices as a single task that refers to that map by name;
// Template_To_GUI looks for the same name. A voucher by Employee gives an empty GroupBy and Merge.
// By Branch with the employer accrual ticked, GroupBy is "Branch", Merge is "PICode" and
// MultipleEmployerJE is true.
void TEF_PayrollAccounting::GUI_To_Template(TTemplate& aTemplate) const
{
    aTemplate.AddMap(QStringLiteral("Map1"), FMap->GetAccounts());
    // The list's text: empty when nothing is selected (a stored grouping
    // the list does not offer).
    const QString groupBy = FGroupBy->currentIndex() < 0 ? QString() : FGroupBy->currentText();
    const bool byEmployee = groupBy == QLatin1String("Employee");
    TTemplateTask task;
    task.Name = QStringLiteral("TemplateTask1");
    task.Map = QStringLiteral("Map1");
    task.DocType = FPV->isChecked() ? QStringLiteral("PV") : QStringLiteral("JE");
    task.GroupBy = byEmployee ? QString() : groupBy;
    task.Merge = byEmployee ? QString() : QStringLiteral("PICode");
    task.ProjectInfo = FProject->isChecked() ? QStringLiteral("Project") : QString();
    task.GenerateEmployerJE = FEmployerJE->isChecked();
    // Needs both a grouping and the accrual: documents by employee never set it, whatever the box
    // says.
    task.MultipleEmployerJE = !task.GroupBy.isEmpty() && FEmployerJE->isChecked();
    aTemplate.AddTasks({ task });
}

// ---------------------------------------------------------------- preview

TfmPayrollAccountingPreview::TfmPayrollAccountingPreview(QWidget* owner)
    : QDialog(owner)
{
    setWindowTitle(QStringLiteral("Payroll Accounting"));
    setObjectName(QStringLiteral("fmPayrollAccountingPreview"));
    // Four row sets feed the dialog: one list of documents and one set of lines for each kind.
    // Vouchers and journals are kept apart because their columns differ, an amount on one side and
    // debit and credit on the other.
    FPVRows = TMemDataSet::New(QStringLiteral("PV"));
    FPVRows->AddFields({ AccountingField("DocDate", TFieldType::Date), AccountingField("Description", TFieldType::String, 200),
        AccountingField("PaymentMethod", TFieldType::String, 20), AccountingField("PaymentMethodCode", TFieldType::String, 20),
        AccountingField("Project", TFieldType::String, 20), AccountingField("ElementIndex", TFieldType::Integer) });
    FJERows = TMemDataSet::New(QStringLiteral("JE"));
    FJERows->AddFields({ AccountingField("DocDate", TFieldType::Date), AccountingField("Description", TFieldType::String, 200),
        AccountingField("ElementIndex", TFieldType::Integer) });
    FPVLines = TMemDataSet::New(QStringLiteral("PVLines"));
    FPVLines->AddFields({ AccountingField("Code", TFieldType::String, 20), AccountingField("Description", TFieldType::String, 200),
        AccountingField("Project", TFieldType::String, 20), AccountingField("Amount", TFieldType::Decimal) });
    FPVLines->SetFieldMetadata(QStringLiteral("Amount"), QStringLiteral("Payroll.Value"));
    FJELines = TMemDataSet::New(QStringLiteral("JELines"));
    FJELines->AddFields({ AccountingField("Code", TFieldType::String, 20), AccountingField("Description", TFieldType::String, 200),
        AccountingField("Project", TFieldType::String, 20), AccountingField("LocalDR", TFieldType::Decimal),
        AccountingField("LocalCR", TFieldType::Decimal) });
    FJELines->SetFieldMetadata(QStringLiteral("LocalDR"), QStringLiteral("Payroll.Value"));
    FJELines->SetFieldMetadata(QStringLiteral("LocalCR"), QStringLiteral("Payroll.Value"));

    // Each model is read-only and a child of the dialog, which deletes it; the grids only show it.
    const auto model = [this](const IMemDataSetPtr& rows, TGridColumns columns) {
        auto* m = new TDataSetGridModel(rows, this);
        m->SetColumns(std::move(columns));
        m->SetReadOnly(true);
        return m;
    };
    FPVModel = model(FPVRows, { AccountingColumn("DocDate", "Date", 100, TGridFooterKind::Count), AccountingColumn("Description", "Description", 380),
        AccountingColumn("PaymentMethod", "Payment Method - GL Code", 190), AccountingColumn("PaymentMethodCode", "Payment Method - Code", 170),
        AccountingColumn("Project", "Project", 120), AccountingHidden("ElementIndex", "Element Index") });
    FJEModel = model(FJERows, { AccountingColumn("DocDate", "Date", 100, TGridFooterKind::Count), AccountingColumn("Description", "Description", 600),
        AccountingHidden("ElementIndex", "Element Index") });
    FPVLinesModel = model(FPVLines, { AccountingColumn("Code", "Code", 140, TGridFooterKind::Count), AccountingColumn("Description", "Description", 420),
        AccountingColumn("Project", "Project", 120), AccountingColumn("Amount", "Amount", 150, TGridFooterKind::Sum) });
    FJELinesModel = model(FJELines, { AccountingColumn("Code", "Code", 140, TGridFooterKind::Count), AccountingColumn("Description", "Description", 420),
        AccountingColumn("Project", "Project", 120), AccountingColumn("LocalDR", "Local DR", 150, TGridFooterKind::Sum),
        AccountingColumn("LocalCR", "Local CR", 150, TGridFooterKind::Sum) });

    auto* layout = new QVBoxLayout(this);
    auto* split = new QSplitter(Qt::Vertical, this);
    FTabs = new QTabWidget(split);
    FTabs->setObjectName(QStringLiteral("cxGrid1"));
    FPVGrid = new TGridView(FTabs);
    FPVGrid->setObjectName(QStringLiteral("gvPV"));
    FPVGrid->SetModel(FPVModel);
    FJEGrid = new TGridView(FTabs);
    FJEGrid->setObjectName(QStringLiteral("gvJE"));
    FJEGrid->SetModel(FJEModel);
    FTabs->addTab(FPVGrid, QStringLiteral("PV"));
    FTabs->addTab(FJEGrid, QStringLiteral("JE"));
    FLinesGrid = new TGridView(split);
    FLinesGrid->setObjectName(QStringLiteral("gvDetail"));
    // Voucher lines come first because the PV tab is the one open at the start; ShowLines changes
    // the model when the tab does.
    FLinesGrid->SetModel(FPVLinesModel);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);
    layout->addWidget(split, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(FTabs, &QTabWidget::currentChanged, this, [this] { ShowLines(); });
    // Connected after both grids have their models, as the table's selection model comes with the
    // model. FLinesGrid changes its model later on, so a connection to its selection model made
    // here would not last.
    for (TGridView* grid : { FPVGrid, FJEGrid })
        connect(grid->Table()->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { ShowLines(); });
    resize(1100, 700);
}

// Sorts the documents into the two lists and shows the first of each. A document that is neither
// voucher nor journal entry is passed over. The lists share ownership of the documents, so the
// lines can be read later without the caller's vector.
void TfmPayrollAccountingPreview::Visit(const std::vector<TDocPtr>& docs)
{
    FPVRows->EmptyDataSet();
    FJERows->EmptyDataSet();
    FPVDocs.clear();
    FJEDocs.clear();
    for (const TDocPtr& doc : docs) {
        if (auto pv = std::dynamic_pointer_cast<TPV>(doc)) {
            FPVRows->Append();
            FPVRows->SetValue(QStringLiteral("DocDate"), TVariant(pv->docdate));
            FPVRows->SetValue(QStringLiteral("Description"), pv->description);
            FPVRows->SetValue(QStringLiteral("PaymentMethod"), pv->paymentmethod);
            FPVRows->SetValue(QStringLiteral("PaymentMethodCode"), pv->paymentmethodcode);
            FPVRows->SetValue(QStringLiteral("Project"), pv->project);
            // The list's size before the document is added is the position it will have. For
            // voucher, journal, voucher the two vouchers get 0 and 1 and the journal gets 0, each
            // counted in its own list.
            FPVRows->SetValue(QStringLiteral("ElementIndex"), TVariant(int(FPVDocs.size())));
            FPVRows->Post();
            FPVDocs.push_back(pv);
        } else if (auto je = std::dynamic_pointer_cast<TJE>(doc)) {
            FJERows->Append();
            FJERows->SetValue(QStringLiteral("DocDate"), TVariant(je->docdate));
            FJERows->SetValue(QStringLiteral("Description"), je->description);
            FJERows->SetValue(QStringLiteral("ElementIndex"), TVariant(int(FJEDocs.size())));
            FJERows->Post();
            FJEDocs.push_back(je);
        }
    }
    FPVModel->Refresh();
    FJEModel->Refresh();
    // An empty list gets -1, no current row, which ShowLines reads as nothing to show.
    FPVGrid->SetCurrentRow(FPVDocs.empty() ? -1 : 0);
    FJEGrid->SetCurrentRow(FJEDocs.empty() ? -1 : 0);
    // A run that gave journals only opens on their tab, instead of an empty voucher list.
    if (FPVDocs.empty() && !FJEDocs.empty())
        FTabs->setCurrentIndex(1);
    // Called outright because the signals that lead here are raised by a change: on a second Visit
    // the tab and the row can be the same as before while the documents are new.
    ShowLines();
}

// Fills the lower grid with the lines of the document selected on the open tab. It runs at each
// change of tab or row and starts by emptying both line sets, so no lines of the earlier document
// remain.
void TfmPayrollAccountingPreview::ShowLines()
{
    const bool vouchers = FTabs->currentIndex() == 0;
    TGridView* grid = vouchers ? FPVGrid : FJEGrid;
    TDataSetGridModel* model = vouchers ? FPVModel : FJEModel;
    const int row = grid->CurrentRow();
    // The document is found by the ElementIndex in the row, not by the row's number, so the grid's
    // order need not be the order of the documents.
    const int index = row < 0 ? -1 : model->Value(row, QStringLiteral("ElementIndex")).AsInteger();
    FPVLines->EmptyDataSet();
    FJELines->EmptyDataSet();
    // No current row gives -1; that, or an index past the list, leaves the lines empty.
    if (vouchers && index >= 0 && index < int(FPVDocs.size()))
        for (const TPV_Detail& d : FPVDocs[size_t(index)]->sdsdocdetail) {
            FPVLines->Append();
            FPVLines->SetValue(QStringLiteral("Code"), d.code);
            FPVLines->SetValue(QStringLiteral("Description"), d.description);
            FPVLines->SetValue(QStringLiteral("Project"), d.project);
            FPVLines->SetValue(QStringLiteral("Amount"), TVariant(d.amount));
            FPVLines->Post();
        }
    if (!vouchers && index >= 0 && index < int(FJEDocs.size()))
        for (const TJE_Detail& d : FJEDocs[size_t(index)]->sdsdocdetail) {
            FJELines->Append();
            FJELines->SetValue(QStringLiteral("Code"), d.code);
            FJELines->SetValue(QStringLiteral("Description"), d.description);
            FJELines->SetValue(QStringLiteral("Project"), d.project);
            FJELines->SetValue(QStringLiteral("LocalDR"), TVariant(d.localdr));
            FJELines->SetValue(QStringLiteral("LocalCR"), TVariant(d.localcr));
            FJELines->Post();
        }
    FPVLinesModel->Refresh();
    FJELinesModel->Refresh();
    TDataSetGridModel* lines = vouchers ? FPVLinesModel : FJELinesModel;
    // Setting a model resets the grid's table, so it is done only when the kind of document has
    // changed; moving between two vouchers just refreshes the rows.
    if (FLinesGrid->Model() != lines)
        FLinesGrid->SetModel(lines);
}

// ---------------------------------------------------------------- generator

TfmPayrollAccounting::TfmPayrollAccounting(QWidget* owner)
    : QWidget(owner)
{
    setWindowTitle(QStringLiteral("Generate Payment Voucher / Journal Entry"));
    setObjectName(QStringLiteral("fmPayrollAccounting"));
    auto* outer = new QVBoxLayout(this);
    auto* form = new QFormLayout();
    FProcess = new TLookupEdit(this);
    FProcess->setObjectName(QStringLiteral("edProcess"));
    FProcess->setMinimumWidth(420);
    // Without a broker the field stays without a lookup, ProcessKey answers 0 and the date falls
    // back to the working date.
    if (const IDataSnapBrokerPtr broker = TAppSession::Broker()) {
        try {
            FProcess->SetLookup(TLookupFactory::NewLP(QStringLiteral("Payroll.Process.LP")), broker);
        } catch (const std::exception&) {
            // the lookups' package absent: no run to choose
        }
    }
    FDocDate = new TDateEdit(this);
    FDocDate->setObjectName(QStringLiteral("edDocDate"));
    FDocDate->setCalendarPopup(true);
    FDocDate->setDisplayFormat(TDisplayFormat::Date());
    form->addRow(QStringLiteral("Process:"), FProcess);
    form->addRow(QStringLiteral("Document Date:"), FDocDate);
    outer->addLayout(form);
    FConfigure = new QLabel(QStringLiteral("<a href=\"configure\">Configure Payroll Accounting</a>"), this);
    FConfigure->setObjectName(QStringLiteral("lbConfigurePayrollAccounting"));
    outer->addWidget(FConfigure);
    auto* bar = new QHBoxLayout();
    FGenerate = new QPushButton(QStringLiteral("Generate"), this);
    FGenerate->setObjectName(QStringLiteral("btnGenerate"));
    bar->addWidget(FGenerate);
    bar->addStretch(1);
    outer->addLayout(bar);
    outer->addStretch(1);
    connect(FProcess, &TLookupEdit::ValueChanged, this, [this] { TDialogs::Guard([this] { ProcessChanged(); }); });
    connect(FConfigure, &QLabel::linkActivated, this, [this] { TDialogs::Guard([this] { Configure(); }); });
    connect(FGenerate, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { Generate(); }); });
    // Gives the date field its first value before any run is chosen.
    TDialogs::Guard([this] { ProcessChanged(); });
}

// 0 stands for no run: it is the answer for an empty field and for a text that is not a whole
// number.
int64_t TfmPayrollAccounting::ProcessKey() const
{
    bool ok = false;
    const qlonglong key = FProcess->Value().toLongLong(&ok);
    return ok ? key : 0;
}

// A key of 0 clears the field. ProcessChanged is called outright, so the document date has been
// settled when this returns.
void TfmPayrollAccounting::SetProcessKey(int64_t key)
{
    FProcess->SetValue(key ? QString::number(key) : QString());
    ProcessChanged();
}

TDateTime TfmPayrollAccounting::DocDate() const { return TDateTime::FromDate(FDocDate->date()); }

// Proposes the document date: the run's processing date, or the session's working date when no run
// is chosen, the run is not found or it has no date. It replaces whatever is in the field, so a
// date typed by the clerk has to come after the choice of run.
void TfmPayrollAccounting::ProcessChanged()
{
    const IDataSnapBrokerPtr broker = TAppSession::Broker();
    TDateTime date;
    if (const int64_t key = ProcessKey(); key != 0 && broker) {
        const IBOBindingPtr binding = TBOBinding::New(TPersistenceClass::Multi, broker, QStringLiteral("Payroll.Process.OPF"));
        binding->Params().Set(QStringLiteral("PRKey"), TVariant(key));
        if (const IBOPtr run = binding->Load(); run && run->IsFilled())
            date = run->GetFieldValue(QStringLiteral("ProcDate")).AsDateTime();
    }
    if (date.IsNull())
        date = TAppSession::WorkingDate();
    FDocDate->setDate(date.ToDate());
}

// Reads the stored configuration, lets the clerk edit a copy and writes it back if the dialog is
// accepted.
void TfmPayrollAccounting::Configure()
{
    const IDataSnapBrokerPtr broker = TAppSession::Broker();
    if (!broker)
        return;
    const TStoredConfig stored = TStoredConfig::Read(broker);
    TTemplate current = stored.GetTemplate();
    // Nothing configured yet: a plain voucher task is put in, so that the dialog opens on a
    // voucher grouped by employee.
    if (current.GetTasks().empty())
        current.AddTasks({ TTemplateTask { QStringLiteral("TemplateTask1"), QString(), QStringLiteral("PV"), QString(), QString(), QString(), false, false } });
    TEF_PayrollAccounting dialog(this);
    dialog.Template_To_GUI(current);
    dialog.SetGLAcc(stored.GLAcc);
    if (!TDialogs::Current()->ShowDialog(dialog))
        return;
    // The new template starts empty and receives what the dialog holds, one map and one task;
    // nothing else is carried over from the stored one.
    TTemplate next;
    dialog.GUI_To_Template(next);
    // The configuration read at the start goes along with the new one, so the write can tell
    // whether someone else has changed it meanwhile. When it answers false the clerk is told so.
    if (!TStoredConfig::Write(broker, stored, { next.ToText(), dialog.GetGLAcc() }))
        TDialogs::Current()->ShowMessage(TQuestionKind::Warning, LoadResString(rc_PayrollAccountingChangedByAnotherUser));
}

// Answers the path of the zip written, or an empty list when it stopped before that: no broker, no
// configuration, no such run, or a dialog the clerk did not accept. The questions come in order,
// file name, lines without an account, preview, and nothing is written until all are passed.
QStringList TfmPayrollAccounting::Generate()
{
    const IDataSnapBrokerPtr broker = TAppSession::Broker();
    if (!broker)
        return {};
    const TStoredConfig stored = TStoredConfig::Read(broker);
    const TTemplate tpl = stored.GetTemplate();
    if (tpl.GetTasks().empty()) {
        TDialogs::Current()->ShowMessage(TQuestionKind::Information, LoadResString(rc_YouMustFirstConfigurePayrollAccounting));
        // After configuring, the clerk presses Generate again; the template read above would not
        // have the new settings.
        Configure();
        return {};
    }
    const auto session = TAppSession::Current();
    // A large run is read by batches of its employees: its posting input is
    // never held whole.
    const auto newProcessor = [&] { return TReportService::NewDataProcessor(QStringLiteral("Payroll.Accounting.MY.DP"), TAccessRight(session)); };
    const IDataProcessorBrokerPtr processors = DataProcessorBrokerOf(*broker);
    const TPostingRun run = PostingRunOf(newProcessor, processors, ProcessKey());
    // Template and chart come from the same read of the configuration, so a change stored while
    // the run is being built cannot mix the two.
    const QByteArray chart = stored.GLAcc;
    TfmPayrollAccountingPreview preview(this);
    QStringList written;
    if (run.Found) {
        // The name is asked for first, because reading and building a large run takes time that a
        // cancel here saves.
        const QString path = TDialogs::Current()->ChooseSaveFile(
            QStringLiteral("Save Zip File"), LoadResString(rc_FileFilter_Zip), AccountingZipName(run.CompanyName, run.Head.Description));
        if (path.isEmpty())
            return written;
        TEmployeePayroll_To_Docs builder(QStringLiteral("MY"), DocDate(), tpl, chart);
        // Each batch goes into the same builder, so documents that group employees can gather them
        // across batches. Finish has to follow the last batch and come before GetDocs is used.
        ForEachPostingBatch(newProcessor, processors, run, [&](const TPayrollProcess& batch) { builder.Add(batch.EmployeePayrolls); });
        builder.Finish();
        // A line without a ledger account is told before anything is
        // written; the clerk writes it so only when he says so.
        if (const QStringList unmapped = LinesWithoutAccount(builder.GetDocs()); !unmapped.isEmpty()
            && TDialogs::Current()->Ask(TQuestionKind::Warning, FormatResString(rc_PayrollAccountingLinesWithoutGLCode, { unmapped.join(QStringLiteral(", ")) }),
                   qb_Yes | qb_No)
                != qb_Yes)
            return written;
        preview.setWindowTitle(FormatResString(rc_PayrollAccounting, { run.Head.Description }));
        // The preview gets the very documents that are saved below; they are not built a second
        // time, so what the clerk accepts is what the zip holds.
        preview.Visit(builder.GetDocs());
        if (!TDialogs::Current()->ShowDialog(preview))
            return written;
        // A name typed without a suffix gets one: "Run 3" is saved as "Run 3.zip".
        written << SaveDocsZip(QFileInfo(path).suffix().isEmpty() ? path + QStringLiteral(".zip") : path, builder.GetDocs());
        TDialogs::Current()->ShowMessage(TQuestionKind::Information, LoadResString(rc_FilesGeneratedSuccessfully));
    }
    return written;
}
