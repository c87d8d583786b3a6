/*
 * Builds the three loan screens and keeps the loan editor's figures in step with its record. The
 * editor collects its widgets with their field names while it is laid out, binds them when a
 * binder arrives, and from then on rebuilds both detail grids through RecordChanged whenever the
 * record or its rows change. The balance is never stored: OwedAfter adds it up from the
 * transaction grid's model, so that model must exist before any figure is shown. The same total
 * feeds the wizard, whose rows GenerateSchedule writes back to the record in place of the unpaid
 * ones.
 */
#include "Loan.Forms.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>

#include "App.Session.h"
#include "BO.Question.h"
#include "DB.FieldDefs.h"
#include "DataSnap.Session.h"
#include "Dialog.Service.h"
#include "Format.h"
#include "Entry.FormSet.h"
#include "Grid.Editors.h"
#include "Grid.Model.h"
#include "Grid.ValueFunctions.h"
#include "Grid.View.h"
#include "Lookup.Catalog.h"
#include "Lookup.DocNo.h"
#include "Lookup.Edit.h"
#include "HR.Reads.h"
#include "Options.h"
#include "UI.Icons.h"
#include "ValueFormat.h"
#include "Values.h"

namespace {
using K = THRColumnKind;
// The "@" marks a name that is no field of the rows: Columns recognises "@Name" and turns it into
// a lookup through the employee code. The spelling here and in that test must stay the same.
const THRBrowseColumn kLoanBrowseColumns[] = {
    { "AutoKey", "AutoKey", false, K::Text, true }, { "Doc No.", "DocNo", true }, { "Date", "DocDate", true, K::Date }, { "Code", "Code", true },
    { "Description", "Description" }, { "Name", "@Name", true }, { "Active", "IsActive", true, K::Check },
};

// A null date gives empty text. The format is the one Generate parses with, so a date put in the
// wizard's field by this function reads back unchanged.
QString LoanDateText(TDateTime d)
{
    return d.IsNull() ? QString() : d.ToDate().toString(TDisplayFormat::Date());
}
} // namespace

TBF_Loan::TBF_Loan(QWidget* owner)
    : THRBrowseForm(owner, QStringLiteral("TBF_Loan"), false)
{
    setWindowTitle(QStringLiteral("BF_Loan"));
}

// Turns the table above into grid columns and gives the name column its lookup. The names come in
// one read instead of one per row; the map is held by a shared pointer because the lookup goes on
// using it after this method has returned.
TGridColumns TBF_Loan::Columns(const IMemDataSetPtr&)
{
    // The employees' names, read once for the rows.
    auto names = std::make_shared<std::map<QString, QString>>();
    // Without a broker the map stays empty and the list still opens, with the names blank.
    if (const auto broker = TAppSession::Broker())
        *names = ReadEmployeeNames(*broker);
    TGridColumns columns;
    for (const auto& c : kLoanBrowseColumns) {
        TGridColumn column = ColumnOf(c);
        if (column.FieldName == QLatin1String("@Name")) {
            // The column shows "Name" but is looked up by the row's "Code". A code missing from
            // the map answers a null value, so a loan whose employee is not found keeps its row
            // and shows no name.
            column.FieldName = QStringLiteral("Name");
            column.KeyField = QStringLiteral("Code");
            column.LookupDef = { QStringLiteral("Name"), TFieldType::String, 160 };
            column.Lookup = [names](const TVariant& key) {
                const auto it = names->find(key.AsString());
                return it == names->end() ? TVariant() : TVariant(it->second);
            };
        }
        columns.push_back(column);
    }
    return columns;
}

// ---------------------------------------------------------------- wizard

std::vector<TLoanScheduleRow> TWF_Loan::Schedule(Currency total, int months, TDateTime first)
{
    // With 1000.00 over 3 months the quotient 333.3333 goes up to 334, and the rows are 334, 334
    // and 332. With 10.00 over 7 months the instalment is 2, so five rows reach the total and the
    // last two months get none. No months, or a total of zero or less, gives no rows.
    std::vector<TLoanScheduleRow> rows;
    if (months < 1 || total <= Currency())
        return rows;
    // Held at four places, then up to the ringgit when it has any fraction.
    const Currency instalment = ((total / months).ToCurrency() / 1).ToCurrency(0, TRoundingMode::Ceiling);
    // What is still to be spread. The loop ends when it reaches zero, which rounding up can bring
    // about before the months run out.
    Currency left = total;
    for (int i = 0; i < months && left > Currency(); ++i) {
        // The last month takes whatever is left, even if that is slightly above the instalment,
        // because the quotient was already cut to four places before it was raised. That keeps the
        // sum exact for a total with odd fractions.
        const bool last = i == months - 1 || left <= instalment;
        // The clerk counts instalments from the first.
        rows.push_back({ i + 1, first.AddMonths(i), last ? left : instalment });
        // Takes off the amount the row really got, not the instalment, so the closing row brings
        // the remainder to exactly zero.
        left = left - rows.back().Amount;
    }
    return rows;
}

// Lays out the inputs, a grid that only displays, and the buttons. OK merely accepts the dialog;
// the rows a caller reads afterwards are those the last Generate left in FRows, not what the
// grid's cells hold.
TWF_Loan::TWF_Loan(QWidget* owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("WF_Loan"));
    setWindowTitle(QStringLiteral("Loan Wizard"));
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QGridLayout();
    fields->setColumnStretch(1, 1);
    const auto label = [this](const char* text) {
        auto* l = new QLabel(QLatin1String(text), this);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    FTotalLabel = new QLabel(this);
    FTotalLabel->setObjectName(QStringLiteral("lbTotal"));
    FTotalLabel->setStyleSheet(QStringLiteral("QLabel { color: #0000c0; font-weight: bold; }"));
    fields->addWidget(label("Total Amount:"), 0, 0);
    fields->addWidget(FTotalLabel, 0, 1);
    auto* frequency = new QLabel(QStringLiteral("By Month"), this);
    fields->addWidget(label("Frequency:"), 1, 0);
    fields->addWidget(frequency, 1, 1);
    FMonths = new QSpinBox(this);
    FMonths->setObjectName(QStringLiteral("edMonths"));
    // The lower bound keeps the count at one or more, which Schedule needs before it divides by
    // it.
    FMonths->setRange(1, 600);
    FMonths->setValue(1);
    FMonths->setMaximumWidth(100);
    fields->addWidget(label("Months:"), 2, 0);
    fields->addWidget(FMonths, 2, 1);
    FFirst = new QLineEdit(this);
    FFirst->setObjectName(QStringLiteral("edFirstDate"));
    FFirst->setMaximumWidth(120);
    // Starts from the session's working date, written in the format Generate expects back.
    FFirst->setText(LoanDateText(TAppSession::WorkingDate()));
    fields->addWidget(label("First Repayment Date:"), 3, 0);
    fields->addWidget(FFirst, 3, 1);
    layout->addLayout(fields);
    FGrid = new QTableWidget(0, 3, this);
    FGrid->setObjectName(QStringLiteral("gv"));
    FGrid->setHorizontalHeaderLabels({ QStringLiteral("No"), QStringLiteral("Date"), QStringLiteral("Repayment") });
    FGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    FGrid->verticalHeader()->hide();
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(FGrid, 1);
    FFooter = new QLabel(this);
    FFooter->setObjectName(QStringLiteral("lbFooter"));
    layout->addWidget(FFooter);
    auto* buttons = new QHBoxLayout();
    auto* generate = new QPushButton(QStringLiteral("Generate Schedule"), this);
    generate->setObjectName(QStringLiteral("btnGenerate"));
    // As the default button it answers Enter in the date field, so confirming a typed date fills
    // the grid and does not close the dialog.
    generate->setDefault(true);
    auto* ok = new QPushButton(TUIIcons::ThemeIcon(QStringLiteral("Dialog.OK")), QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    auto* cancel = new QPushButton(TUIIcons::ThemeIcon(QStringLiteral("Edit.CancelDoc")), QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    connect(generate, &QPushButton::clicked, this, &TWF_Loan::Generate);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(generate);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    resize(520, 560);
    // Gives the total label its text from the start. It has to follow the creation of the label,
    // which SetTotal writes to.
    SetTotal(Currency());
}

// Changes the total alone. Rows already generated keep the old figures until Generate runs again,
// so the total is set before generating.
void TWF_Loan::SetTotal(Currency total)
{
    FTotal = total;
    FTotalLabel->setText(TFormatFactory::MoneyText(total));
}

// Reads the date, works out the rows and fills the grid and footer from them. FRows is replaced as
// a whole, so pressing the button again with other months never adds to the earlier schedule.
void TWF_Loan::Generate()
{
    const QDate first = QDate::fromString(FFirst->text().trimmed(), TDisplayFormat::Date());
    // A date that does not parse ends here, before anything is touched: the rows and the grid of
    // an earlier run stay as they were.
    if (!first.isValid()) {
        TDialogs::Current()->ShowMessage(TQuestionKind::Warning, QStringLiteral("\"%1\" is not a date (dd/mm/yyyy)").arg(FFirst->text()));
        return;
    }
    FRows = Schedule(FTotal, FMonths->value(), TDateTime::FromDate(first));
    // Sets the row count first, since items can be placed only in rows that exist. An empty
    // schedule clears the grid and gives a footer with a count of 0.
    FGrid->setRowCount(int(FRows.size()));
    Currency sum;
    for (int r = 0; r < int(FRows.size()); ++r) {
        const auto& row = FRows[size_t(r)];
        // The table takes ownership of each item and deletes the one it replaces, so nothing has
        // to be freed here.
        auto* no = new QTableWidgetItem(QString::number(row.No));
        no->setTextAlignment(Qt::AlignCenter);
        FGrid->setItem(r, 0, no);
        FGrid->setItem(r, 1, new QTableWidgetItem(LoanDateText(row.Date)));
        auto* amount = new QTableWidgetItem(TFormatFactory::MoneyText(row.Amount));
        amount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        FGrid->setItem(r, 2, amount);
        // Adds up the rows themselves instead of repeating FTotal, so the footer shows what the
        // schedule really comes to.
        sum = sum + row.Amount;
    }
    FFooter->setText(QStringLiteral("Count = %1    Total repayment = %2").arg(FRows.size()).arg(TFormatFactory::MoneyText(sum)));
}

// ---------------------------------------------------------------- editor

TEF_Loan::TEF_Loan(QWidget* owner)
    : QWidget(owner)
{
    // Lays out the header fields and the two detail pages. No record is known yet: each editor is
    // only noted in FBindings with its field name, for BindEditors to connect later. An editor
    // left out of that list would show and store nothing.
    setObjectName(QStringLiteral("EF_Loan"));
    setWindowTitle(QStringLiteral("Loan"));
    auto* layout = new QVBoxLayout(this);
    auto* header = new QGridLayout();
    header->setColumnStretch(4, 1);
    int r = 0;
    // Places a caption and an edit at the current row and notes the pair for binding. The row
    // counter is captured by reference, so raising it between calls moves the next pair down.
    const auto add = [&](const char* caption, const char* field, int column) {
        auto* l = new QLabel(QLatin1String(caption), this);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("ed") + QLatin1String(field));
        FBindings.emplace_back(e, QLatin1String(field));
        header->addWidget(l, r, column);
        header->addWidget(e, r, column + 1, Qt::AlignLeft);
        e->setFixedWidth(e->fontMetrics().horizontalAdvance(QLatin1Char('M')) * (qstrcmp(field, "Description") == 0 ? 30 : 12));
        return e;
    };
    QLineEdit* docNo = add("Doc No.", "DocNo", 0);
    // The numbering of a new loan: the set picked previews its next number,
    // which the save takes.
    if (const auto broker = TAppSession::Broker()) {
        // The edit was already placed in the grid by the helper. It is taken out, which does not
        // delete it, and put into a box beside the numbering lookup, so that both share one cell.
        header->removeWidget(docNo);
        auto* numbering = new QHBoxLayout();
        numbering->setSpacing(4);
        numbering->addWidget(docNo);
        // Stays null when there is no broker. The later uses pass or compare the pointer without
        // following it, so an editor built without a session simply has no numbering lookup.
        FDocNo = new TLookupEdit(this);
        FDocNo->setObjectName(QStringLiteral("edDocNoSetKey"));
        FDocNo->setToolTip(QStringLiteral("Numbering of a new loan"));
        FDocNo->SetLookup(TLP_SY_DocNo::New(QStringLiteral("LO")), broker);
        FDocNo->setFixedWidth(fontMetrics().horizontalAdvance(QLatin1Char('M')) * 12);
        FBindings.emplace_back(FDocNo, QStringLiteral("DocNoSetKey"));
        numbering->addWidget(FDocNo);
        header->addLayout(numbering, r, 1, Qt::AlignLeft);
    }
    add("Doc Date", "DocDate", 2);
    ++r;
    // The employee is picked from the active ones; his name stands beside.
    if (const auto broker = TAppSession::Broker(); broker && TLookupFactory::IsRegistered(QStringLiteral("Employee.Active.LP"))) {
        // Without a broker or the registered lookup a plain edit takes this place. Either widget
        // is noted under the same field, "Code", and BindEditors tells them apart by their type.
        auto* l = new QLabel(QStringLiteral("Code"), this);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* employee = new TLookupEdit(this);
        employee->setObjectName(QStringLiteral("edCode"));
        employee->SetLookup(TLookupFactory::NewLP(QStringLiteral("Employee.Active.LP")), broker);
        employee->setFixedWidth(employee->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 12);
        FBindings.emplace_back(employee, QStringLiteral("Code"));
        header->addWidget(l, r, 0);
        header->addWidget(employee, r, 1, Qt::AlignLeft);
    } else
        add("Code", "Code", 0);
    FName = new QLabel(this);
    FName->setObjectName(QStringLiteral("lbName"));
    FName->setStyleSheet(QStringLiteral("QLabel { color: #0000c0; font-weight: bold; }"));
    header->addWidget(FName, r, 2, 1, 2);
    ++r;
    add("Description", "Description", 0);
    auto* active = new QCheckBox(QStringLiteral("Active"), this);
    active->setObjectName(QStringLiteral("edIsActive"));
    FBindings.emplace_back(active, QStringLiteral("IsActive"));
    header->addWidget(active, r, 2);
    ++r;
    auto* balanceLabel = new QLabel(QStringLiteral("Balance"), this);
    balanceLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FBalance = new QLabel(this);
    FBalance->setObjectName(QStringLiteral("lbBalance"));
    FBalance->setStyleSheet(QStringLiteral("QLabel { color: #c00000; font-weight: bold; }"));
    FBalance->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FBalance->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0,000,000.00")) + 8);
    header->addWidget(balanceLabel, r, 0);
    header->addWidget(FBalance, r, 1, Qt::AlignLeft);
    layout->addLayout(header);

    auto* pages = new QTabWidget(this);
    // Builds one detail page with its add and delete buttons and its grid. The caption is more
    // than a title: it is also the name by which the record's data set is found and the ending of
    // the object names, so rewording it breaks the buttons. The grid goes out through the
    // reference, and the button row is returned for further buttons.
    const auto page = [&](const QString& caption, const QString& item, TGridView*& grid) {
        auto* p = new QWidget();
        auto* v = new QVBoxLayout(p);
        auto* buttons = new QHBoxLayout();
        auto* addRow = new QPushButton(TUIIcons::ThemeIcon(QStringLiteral("Edit.AddRow")), QStringLiteral("Add Loan ") + item, p);
        auto* deleteRow = new QPushButton(TUIIcons::ThemeIcon(QStringLiteral("Edit.DeleteRow")), QStringLiteral("Delete Loan ") + item, p);
        addRow->setObjectName(QStringLiteral("btnAdd") + caption);
        deleteRow->setObjectName(QStringLiteral("btnDelete") + caption);
        buttons->addWidget(addRow);
        buttons->addWidget(deleteRow);
        buttons->addStretch(1);
        v->addLayout(buttons);
        grid = new TGridView(p);
        grid->setObjectName(QStringLiteral("gv") + caption);
        grid->SetColumnsFitWidth(true);
        v->addWidget(grid, 1);
        pages->addTab(p, caption);
        // A copy of the pointer for the delete handler, which runs long after the reference
        // parameter has gone out of scope.
        TGridView* g = grid;
        connect(addRow, &QPushButton::clicked, this, [this, caption] {
            // Outside editing the click does nothing. The record is looked up at the click, not
            // when the page is built, because the binder does not exist yet at that time.
            if (HREditing(FBinder))
                TDialogs::Guard([&] {
                    IntfCast<IDataStoreController>(FBinder->Record()->Find(caption))->Append();
                    RecordChanged();
                });
        });
        connect(deleteRow, &QPushButton::clicked, this, [this, caption, g] {
            // Rows are taken as source rows, which stay right when the grid shows them in another
            // order. Of several selected rows the first one is deleted.
            const auto rows = g->SelectedSourceRows();
            if (HREditing(FBinder) && !rows.empty())
                TDialogs::Guard([&] {
                    const auto detail = FBinder->Record()->Find(caption);
                    // Delete works on the cursor's record, so the cursor is moved to the selected
                    // row first; without this the row it happened to stand on would go.
                    detail->DataStore()->Rows()->SetRecNo(rows.front());
                    IntfCast<IDataStoreController>(detail)->Delete();
                    RecordChanged();
                });
        });
        return buttons;
    };
    page(QStringLiteral("Transaction"), QStringLiteral("Transaction"), FTransactions);
    QHBoxLayout* scheduleButtons = page(QStringLiteral("Schedule"), QStringLiteral("Schedule"), FSchedule);
    // Attached to the schedule grid alone; it is switched on and off with the editing state, in
    // RecordChanged and when the form set changes mode.
    FValueFunctions = new TGridValueFunctions(FSchedule);
    auto* generate = new QPushButton(QStringLiteral("Generate..."), this);
    generate->setObjectName(QStringLiteral("btnGenerate"));
    connect(generate, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { GenerateSchedule(); }); });
    scheduleButtons->addWidget(generate);
    layout->addWidget(pages, 1);
}

// The models are created without a parent, so they are freed here. The grids let go of them first,
// because as child widgets they live on until the base destructor runs and would otherwise hold
// deleted models.
TEF_Loan::~TEF_Loan()
{
    FTransactions->SetModel(nullptr);
    FSchedule->SetModel(nullptr);
    delete FTransactionModel;
    delete FScheduleModel;
}

// Connects the noted editors to the binder in three ways: the date through its own helper, lookups
// through a pair of accessors, and the rest directly. The binder is kept by pointer and must stay
// alive while the editor uses it.
void TEF_Loan::BindEditors(TEntryFormBinder& binder)
{
    FBinder = &binder;
    for (const auto& [widget, field] : FBindings)
        if (field == QLatin1String("DocDate"))
            HRBindDate(binder, qobject_cast<QLineEdit*>(widget), field);
        else if (auto* lookup = qobject_cast<TLookupEdit*>(widget)) {
            // A lookup's value can differ from the text it shows, so the binder is told how to put
            // a value in and how to read it out.
            binder.Bind(lookup, field,
                TEntryFormBinder::TAccess { [lookup](const QString& text) { lookup->ShowValue(text); }, [lookup] { return lookup->Value(); } });
            connect(lookup, &TLookupEdit::ValueChanged, this, [this, lookup] {
                // The change goes to the record first, as ShowName reads the code from there and
                // would otherwise show the previous employee.
                FBinder->WidgetChanged(lookup);
                // A numbering set picked previews the number.
                if (lookup == FDocNo)
                    FBinder->Refresh();
                ShowName();
            });
        } else
            binder.Bind(widget, field);
    // Later records arrive by this signal; the direct call at the end of the method shows the one
    // the binder holds already.
    connect(&binder, &TEntryFormBinder::RecordChanged, this, &TEF_Loan::RecordChanged);
    // The schedule's value functions while the loan is being edited; the
    // numbering only while a new one is.
    if (auto* set = qobject_cast<TEntryFormSet*>(binder.parent()))
        connect(set, &TEntryFormSet::ModeChanged, this, [this] {
            FValueFunctions->SetEnabled(HREditing(FBinder));
            ShowNumbering();
        });
    RecordChanged();
}

// Brings everything that depends on the record up to date: both grids get new models, then the
// balance, the value functions, the numbering and the name follow. It also runs after each row
// added or deleted, and copes with having no binder or no record.
void TEF_Loan::RecordChanged()
{
    const IBOPtr record = FBinder ? FBinder->Record() : nullptr;
    const auto show = [&](TGridView* grid, TBOGridModel*& model, const QString& dataSet, const std::vector<std::pair<QString, QString>>& columns) {
        // The grid is detached before its model is deleted. The pointer is then cleared, so a
        // record without this data set leaves an empty grid and a null model, which the code
        // further down tests for.
        grid->SetModel(nullptr);
        delete model;
        model = nullptr;
        const IBOPtr detail = record ? record->Find(dataSet) : nullptr;
        if (!detail)
            return;
        model = new TBOGridModel(detail);
        TGridColumns cs;
        // A column is made just for the fields the data set has, so a missing field leaves a
        // column out and does not fail.
        const auto rows = detail->DataStore()->Rows();
        for (const auto& [field, caption] : columns)
            if (rows->FindField(field)) {
                TGridColumn c;
                c.FieldName = field;
                c.Caption = caption;
                if (field == QLatin1String("DR") || field == QLatin1String("CR") || field == QLatin1String("Amount"))
                    c.Footer = TGridFooterKind::Sum;
                // The figures and the date take what they show; the
                // description ("Auto Repayment - " and the run's) the rest.
                if (dataSet == QLatin1String("Transaction") && field != QLatin1String("Description"))
                    c.Width = grid->fontMetrics().horizontalAdvance(field == QLatin1String("TransType") ? QStringLiteral("Advance Repayment") : QStringLiteral("0,000,000.00")) + 24;
                if (field == QLatin1String("TransType")) {
                    c.EditorName = kGridEditor_ImageCombo;
                    for (const auto& [code, text] : { std::pair { "LA", "Loan Amount" }, std::pair { "LI", "Loan Interest" },
                             std::pair { "PR", "Auto Repayment" }, std::pair { "AD", "Advance Repayment" } })
                        c.Choices.push_back({ TVariant(QString::fromLatin1(code)), QLatin1String(text), {} });
                }
                cs.push_back(c);
            }
        // The first column carries the row count, which replaces any footer set for it above; with
        // the lists used here that is the date, and the sums stay under the amounts.
        if (!cs.empty())
            cs.front().Footer = TGridFooterKind::Count;
        model->SetColumns(cs);
        grid->SetModel(model);
    };
    show(FTransactions, FTransactionModel, QStringLiteral("Transaction"),
        { { "TransDate", "Date" }, { "TransType", "Type" }, { "Description", "Description" }, { "DR", "Debit" }, { "CR", "Credit" } });
    // What the loan owes after each transaction, in the order entered; it
    // and the header's balance follow every row typed.
    if (FTransactionModel && FTransactionModel->ColumnOf(QStringLiteral("CR")) >= 0) {
        // The balance is no field of the data set, so it is added to the finished columns as a
        // calculated one. Each row asks OwedAfter for its own figure, which adds up from the first
        // row again.
        TGridColumns cs = FTransactionModel->Columns();
        TGridColumn balance;
        balance.FieldName = QStringLiteral("Balance");
        balance.Caption = QStringLiteral("Balance");
        balance.KeyField = QStringLiteral("CR");
        balance.LookupDef = NewFieldDef(QStringLiteral("Balance"), TFieldType::Decimal, 0, 2);
        balance.RowValue = [this](int sourceRow) { return TVariant(OwedAfter(sourceRow)); };
        balance.Width = FTransactions->fontMetrics().horizontalAdvance(QStringLiteral("0,000,000.00")) + 24;
        cs.push_back(balance);
        FTransactionModel->SetColumns(cs);
        // One changed amount moves the balance of its own row and of those below, so the header
        // figure is renewed and the whole balance column is announced as changed.
        const auto follow = [this] {
            ShowBalance();
            if (const int c = FTransactionModel->ColumnOf(QStringLiteral("Balance")); c >= 0 && FTransactionModel->rowCount() > 0)
                emit FTransactionModel->dataChanged(FTransactionModel->index(0, c), FTransactionModel->index(FTransactionModel->rowCount() - 1, c));
        };
        // The test for the balance column stops a loop: the announcement is itself a dataChanged,
        // and without the test it would call the handler again without end. Typing a credit runs
        // it once; the signal that follows begins at the balance column and is ignored.
        connect(FTransactionModel, &QAbstractItemModel::dataChanged, this, [this, follow](const QModelIndex& from) {
            if (from.column() != FTransactionModel->ColumnOf(QStringLiteral("Balance")))
                follow();
        });
        // These connections end when the model is deleted at the next rebuild, so they do not pile
        // up from record to record.
        connect(FTransactionModel, &QAbstractItemModel::rowsInserted, this, follow);
        connect(FTransactionModel, &QAbstractItemModel::rowsRemoved, this, follow);
        connect(FTransactionModel, &QAbstractItemModel::modelReset, this, follow);
    }
    show(FSchedule, FScheduleModel, QStringLiteral("Schedule"), { { "SchDate", "Date" }, { "Amount", "Repayment" }, { "IsPaid", "Paid" }, { "REF", "Ref" } });
    // A transaction a pay run posted (it carries the run's key) stands out.
    if (FTransactionModel && FTransactionModel->ColumnOf(QStringLiteral("TransKey")) < 0) {
        TGridColumns cs = FTransactionModel->Columns();
        const auto rows = record->Find(QStringLiteral("Transaction"))->DataStore()->Rows();
        if (rows->FindField(QStringLiteral("TransKey"))) {
            // Hidden and closed to customising: the column is there for the cell styler, which
            // reads the key through the model by its name.
            TGridColumn key;
            key.FieldName = QStringLiteral("TransKey");
            key.Visible = false;
            key.Customisable = false;
            cs.push_back(key);
            FTransactionModel->SetColumns(cs);
        }
    }
    if (FTransactionModel && FTransactionModel->ColumnOf(QStringLiteral("TransKey")) >= 0)
        FTransactionModel->SetCellStyler([](const TGridModel& m, int row, int, TGridCellStyle& style) {
            // A null or zero key means an ordinary transaction and leaves the style alone. Any
            // other key colours the cell yellow, with black text set along with it so that it
            // stays readable whatever colour the theme uses.
            const TVariant key = m.Value(row, QStringLiteral("TransKey"));
            if (!key.IsNull() && key.AsInt64() != 0) {
                style.Background = QColor(255, 255, 0);
                style.Foreground = Qt::black;
            }
        });
    // Comes after the rebuild, since the balance is read through the new transaction model.
    ShowBalance();
    FValueFunctions->SetEnabled(HREditing(FBinder));
    ShowNumbering();
    ShowName();
}

void TEF_Loan::ShowNumbering()
{
    HRShowNumbering(FDocNo, FBinder);
}

// Reads the name from the database for the code now in the record. With no record, an unfilled one
// or no broker the label is cleared, so the last employee's name does not linger.
void TEF_Loan::ShowName()
{
    const IBOPtr record = FBinder ? FBinder->Record() : nullptr;
    QString name;
    if (record && record->IsFilled())
        if (const auto broker = TAppSession::Broker())
            name = ReadEmployeeName(*broker, record->GetFieldValue(QStringLiteral("Code")).AsString());
    FName->setText(name);
}

// Adds the debits of "LA" and "LI" rows and takes off the credits of all others. For LA 1000, LI
// 50, PR 100 and AD 200 the rows show 1000, 1050, 950 and 750, and -1 gives 750 as well. A row
// number past the end also covers all the rows.
Currency TEF_Loan::OwedAfter(int last) const
{
    const IBOPtr record = FBinder ? FBinder->Record() : nullptr;
    const IBOPtr detail = record ? record->Find(QStringLiteral("Transaction")) : nullptr;
    if (!detail)
        return Currency();
    // Values are read through the model, so until it has been built the answer is zero.
    if (!FTransactionModel)
        return Currency();
    const int count = detail->DataStore()->Rows()->RecordCount();
    // Read through the grid's rows, never moving the cursor under it.
    Currency total;
    for (int row = 0; row < count && (last < 0 || row <= last); ++row) {
        // The type decides which side counts: a credit on an "LA" row or a debit on a repayment
        // changes nothing. A null amount counts as zero, so a row still being typed does not upset
        // the total.
        const QString kind = FTransactionModel->SourceFieldValue(row, QStringLiteral("TransType")).AsString();
        const TVariant debit = FTransactionModel->SourceFieldValue(row, QStringLiteral("DR"));
        const TVariant credit = FTransactionModel->SourceFieldValue(row, QStringLiteral("CR"));
        if (kind == QLatin1String("LA") || kind == QLatin1String("LI"))
            total = total + (debit.IsNull() ? Currency() : debit.AsCurrency());
        else
            total = total - (credit.IsNull() ? Currency() : credit.AsCurrency());
    }
    return total;
}

Currency TEF_Loan::Outstanding() const
{
    return OwedAfter(-1);
}

void TEF_Loan::ShowBalance()
{
    FBalance->setText(TFormatFactory::MoneyText(Outstanding()));
}

// Answers true only when the schedule was replaced. Not editing, a cancelled wizard and a declined
// question all return before the first change, leaving the record as it was.
bool TEF_Loan::GenerateSchedule(const TWizardRunner& run)
{
    if (!HREditing(FBinder))
        return false;
    TWF_Loan wizard(this);
    // The outstanding amount has the repayments already taken off, so the new rows spread what is
    // still owed beside the paid rows that are kept.
    wizard.SetTotal(Outstanding());
    const bool ok = run ? run(wizard) : wizard.exec() == QDialog::Accepted;
    if (!ok)
        return false;
    const IBOPtr schedule = FBinder->Record()->Find(QStringLiteral("Schedule"));
    // This and the schedule object work on the same data set: the cursor moves, deletes and
    // appends, while the fields are read and set on the record it stands on.
    const auto cursor = IntfCast<IDataStoreController>(schedule);
    if (cursor->RecordCount() > 0
        && !TQuestions::Confirm(TQuestionKind::Confirmation, QStringLiteral("Delete the existing loan schedule?")))
        return false;
    // The paid rows stay: a pay run repaid them.
    for (cursor->First(); !cursor->Eof();) {
        // Deleting brings the next row under the cursor, so the loop steps on just for a row it
        // keeps; stepping after a delete would skip one. Of unpaid, paid, unpaid the paid row is
        // left.
        if (schedule->GetFieldValue(QStringLiteral("IsPaid")).AsBoolean())
            cursor->Next();
        else
            cursor->Delete();
    }
    for (const auto& row : wizard.Rows()) {
        // Each row is posted before the next is appended, so that it is complete on its own.
        cursor->Append();
        schedule->SetFieldValue(QStringLiteral("SchDate"), TVariant(row.Date));
        schedule->SetFieldValue(QStringLiteral("Amount"), TVariant(row.Amount));
        cursor->Post();
    }
    // Rebuilds the grids over the new rows and renews the figures.
    RecordChanged();
    return true;
}
