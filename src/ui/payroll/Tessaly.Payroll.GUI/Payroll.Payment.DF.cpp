/*
 * Lists a processor's "Main" rows in a grid and lets the user act on them. A processor arrives
 * through Visit_DataProcessor, which builds the columns and calls Show; Show drops the columns
 * "Main" lacks, makes a new model and keeps the processor in FDataProcessor. The later actions
 * work from that kept processor, so they raise an error until a visit has taken place. A cheque
 * date or a payment method is written back through the Payroll.Info.OPF binding, bank credits are
 * turned into a giro document, and the coinage visitor copies the grid's captions into "Header"
 * after the grid has its model.
 */
#include "Payroll.Payment.DF.h"

#include <QtCore/QHash>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

#include "App.Session.h"
#include "BO.Binding.h"
#include "DataSnap.Session.h"
#include "Dialog.Service.h"
#include "Element.h"
#include "Errors.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Options.h"
#include "Payroll.Bank.h"
#include "Payroll.ResStr.Export.h"
#include "Payroll.ResStr.Reports.h"
#include "Report.Window.h"
#include "ResourceString.h"

namespace {
// Columns start read-only; a caller that wants one editable clears ReadOnly on the result, as the
// cheque date does. Both texts are read as Latin-1, so literals with other characters would come
// out wrong.
TGridColumn PaymentColumn(const char* caption, const char* field, TGridFooterKind footer = TGridFooterKind::None, bool visible = true)
{
    TGridColumn c;
    c.Caption = QLatin1String(caption);
    c.FieldName = QLatin1String(field);
    c.ReadOnly = true;
    c.Footer = footer;
    c.Visible = visible;
    return c;
}

// The text of a field of a dataset's current row (its first when it stands
// past the end); empty when the dataset or the field is absent.
QString PaymentFieldText(const TDataItems& items, const char* dataset, const char* field)
{
    const IMemDataSetPtr ds = items.Find(QLatin1String(dataset));
    if (!ds)
        return QString();
    // Rewinding moves the dataset's own cursor, which matters to a caller that is looping over the
    // same dataset. If it still stands past the end after First, it has no rows and the result is
    // empty.
    if (ds->Eof())
        ds->First();
    const IDSFieldPtr f = ds->Eof() ? nullptr : ds->FindField(QLatin1String(field));
    return f && !f->IsNull() ? f->AsString() : QString();
}

// Follows the row rule of PaymentFieldText but keeps the field's type, so that dates, numbers and
// PayType do not pass through text. A missing dataset, row or field gives a default TVariant.
TVariant PaymentFieldValue(const TDataItems& items, const char* dataset, const char* field)
{
    const IMemDataSetPtr ds = items.Find(QLatin1String(dataset));
    if (!ds)
        return TVariant();
    if (ds->Eof())
        ds->First();
    const IDSFieldPtr f = ds->Eof() ? nullptr : ds->FindField(QLatin1String(field));
    return f ? f->AsVariant() : TVariant();
}
} // namespace

// The grid has no model until the first Show, so FModel stays null up to then and code that uses
// it earlier has to test it.
TPayrollPaymentDF::TPayrollPaymentDF(QWidget* owner, const QString& caption, const QString& gridName)
    : QWidget(owner)
{
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FGrid = new TGridView(this);
    FGrid->setObjectName(gridName);
    layout->addWidget(FGrid);
}

// The model is created without a parent, so it is deleted by hand. The grid is a child widget and
// outlives this body, which is why it lets go of the model first.
TPayrollPaymentDF::~TPayrollPaymentDF()
{
    FGrid->SetModel(nullptr);
    delete FModel;
}

// Runs once per visit, so it may replace an earlier listing. The columns are taken by value
// because they are trimmed and extended here before the model takes them over.
void TPayrollPaymentDF::Show(const IDataProcessorPtr& processor, TGridColumns columns, bool further)
{
    FDataProcessor = processor;
    const IMemDataSetPtr main = processor->GetDataItems().Get(QStringLiteral("Main"));
    // Lookup columns stay even though "Main" has no field of their name: their text comes from the
    // Lookup function, as with "Employee.Name" in the coinage.
    std::erase_if(columns, [&](const TGridColumn& c) { return !c.IsLookup() && !main->FindField(c.FieldName); });
    if (further)
        for (const TFieldDef& d : main->FieldDefs()) {
            // Names are compared without regard to case, so a field already given as "NetPay" is
            // not added a second time as "NETPAY".
            if (std::any_of(columns.begin(), columns.end(), [&](const TGridColumn& c) { return c.FieldName.compare(d.Name, Qt::CaseInsensitive) == 0; }))
                continue;
            TGridColumn c;
            c.FieldName = d.Name;
            c.Caption = d.Name;
            c.ReadOnly = true;
            c.Visible = false;
            columns.push_back(c);
        }
    // A bank is shown by its alias, that of a bank no longer in business too.
    for (TGridColumn& c : columns)
        if (c.Title().compare(QLatin1String("Bank"), Qt::CaseInsensitive) == 0)
            c.Text = [](const TVariant& code) {
                // ForEach goes on after a match, so the test for an empty alias keeps the first
                // one found. A code the catalogue does not know is shown as it is, trimmed.
                const QString key = code.AsString().trimmed();
                QString alias;
                TBankCatalog::ForEach(
                    [&](const QString& bank, const QString& a, const QString&) {
                        if (alias.isEmpty() && bank == key)
                            alias = a;
                    },
                    true);
                return alias.isEmpty() ? key : alias;
            };
    // The order matters: the grid releases the old model before it is deleted, and the new one has
    // its columns before the grid sees it. On the first visit FModel is null and the delete does
    // nothing.
    FGrid->SetModel(nullptr);
    delete FModel;
    FModel = new TDataSetGridModel(main);
    FModel->SetColumns(std::move(columns));
    FGrid->SetModel(FModel);
    // Sizing needs the model in place. The fit to the footers comes last, because resizing to the
    // contents sets the widths anew and would undo it.
    FGrid->Table()->horizontalHeader()->setSectionsMovable(true);
    FGrid->Table()->resizeColumnsToContents();
    FGrid->FitColumnsToFooters();
}

TDF_PayrollCheque::TDF_PayrollCheque(QWidget* owner)
    : TPayrollPaymentDF(owner, QStringLiteral("Cheque Listing Report"), QStringLiteral("gvMain"))
{
}

void TDF_PayrollCheque::Visit_DataProcessor(const IDataProcessorPtr& processor)
{
    // The one column of this listing that can be edited; the handler below depends on its field
    // name.
    TGridColumn date = PaymentColumn("Cheque Date", "ChequeDate");
    date.ReadOnly = false;
    Show(processor,
        { PaymentColumn("Employee", "Employee", TGridFooterKind::Count), PaymentColumn("Name", "Name"), PaymentColumn("IC / Passport", "NewIC"),
            PaymentColumn("Net Pay", "NetPay", TGridFooterKind::Sum), date, PaymentColumn("Ref1", "Ref1"), PaymentColumn("Ref2", "Ref2") },
        true);
    // The model wrote the date into the rows; the run's record takes it.
    connect(FModel, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& from, const QModelIndex& to) {
        // The handler belongs to the model just made by Show. Deleting that model on the next
        // visit ends the connection, so repeated visits do not save a date twice.
        const int column = FModel->ColumnOf(QStringLiteral("ChequeDate"));
        // One signal can cover a block of cells. With the date in column 4, a change of columns 2
        // to 5 goes on to the rows, while a change of columns 0 to 3 is ignored.
        if (column < from.column() || column > to.column())
            return;
        for (int row = from.row(); row <= to.row(); ++row) {
            // The date is read from the model, which already holds the new value. Each row then
            // makes its own call, with its own load and save.
            const TDateTime date = FModel->Value(row, column).AsDateTime();
            TDialogs::Guard([&] { ChangeChequeDate(row, date); });
        }
    });
}

// Writes the date in two places: the row of "Main" that is listed and printed, then the employee's
// stored record. The row number is the model's, so the employee's code is read first and used to
// find both.
void TDF_PayrollCheque::ChangeChequeDate(int row, const TDateTime& date)
{
    if (!FDataProcessor || !FModel)
        throw EUserError(QStringLiteral("The cheques have not been listed"));
    const QString employee = FModel->Value(row, QStringLiteral("Employee")).AsString();
    const IMemDataSetPtr main = FDataProcessor->GetDataItems().Get(QStringLiteral("Main"));
    // After an edit in the grid the row already holds the date, so the comparison skips a second
    // write. A direct call with a new date does write the row here.
    if (main->Locate(QStringLiteral("Employee"), { employee }) && main->FieldByName(QStringLiteral("ChequeDate"))->AsDateTime() != date) {
        main->Edit();
        main->SetValue(QStringLiteral("ChequeDate"), TVariant(date));
        main->Post();
    }
    const auto broker = TAppSession::Broker();
    if (!broker)
        throw EUserError(QStringLiteral("No company is open"));
    const IBOBindingPtr binding = TBOBinding::New(TPersistenceClass::Single, broker, QStringLiteral("Payroll.Info.OPF"));
    if (!binding)
        throw EUserError(QStringLiteral("Binding Payroll.Info.OPF is not registered"));
    // The pay run and the employee together select the record, so both have to be set before Load.
    binding->Params().Set(QStringLiteral("PRKey"), FDataProcessor->GetParams().AsInt64(QStringLiteral("PRKey")));
    binding->Params().Set(QStringLiteral("Employee"), employee);
    const IBOPtr record = binding->Load();
    // Without a row there is nothing to take the date, so this stops before SetFieldValue and
    // Save.
    if (record->DataStore()->Rows()->Eof())
        throw EUserError(QStringLiteral("Employee %1 has no record in the pay run").arg(employee));
    record->SetFieldValue(QStringLiteral("ChequeDate"), TVariant(date));
    binding->Save();
}

// Below the grid come the note and then a row with the two links. The note and the second link
// stay hidden until a visit finds text for them.
TDF_PayrollCreditBank::TDF_PayrollCreditBank(QWidget* owner)
    : TPayrollPaymentDF(owner, QStringLiteral("Credit Bank Report"), QStringLiteral("gvMain"))
{
    // The label is rich text so that linkActivated fires; the handler ignores the href, whose text
    // therefore has no effect.
    FSave = new QLabel(QStringLiteral("<a href=\"save\" style=\"color:#1a55c8\">Save To File</a>"), this);
    FSave->setObjectName(QStringLiteral("cxLabel1"));
    FSave->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    FSave->setContentsMargins(4, 2, 4, 2);
    connect(FSave, &QLabel::linkActivated, this, [this] { TDialogs::Guard([this] { SaveToFile(); }); });
    FNotListed = new QLabel(this);
    FNotListed->setObjectName(QStringLiteral("lbNotListed"));
    FNotListed->setWordWrap(true);
    FNotListed->setStyleSheet(QStringLiteral("QLabel { color: #a33a00; }"));
    FNotListed->setContentsMargins(4, 2, 4, 2);
    FNotListed->hide();
    FPayByMethod = new QLabel(QStringLiteral("<a href=\"pay\" style=\"color:#1a55c8\">Pay By This Method...</a>"), this);
    FPayByMethod->setObjectName(QStringLiteral("lbPayByMethod"));
    FPayByMethod->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    FPayByMethod->setContentsMargins(4, 2, 4, 2);
    FPayByMethod->hide();
    connect(FPayByMethod, &QLabel::linkActivated, this, [this] { TDialogs::Guard([this] { PayByThisMethod(); }); });
    // The cast holds because the base constructor gave the form a QVBoxLayout. Adding the note
    // before the links puts it between the grid and them.
    static_cast<QVBoxLayout*>(layout())->addWidget(FNotListed);
    auto* links = new QHBoxLayout();
    links->setContentsMargins(0, 0, 0, 0);
    links->addWidget(FSave);
    links->addWidget(FPayByMethod);
    // The stretch keeps the links at the left, also when the second one is hidden.
    links->addStretch(1);
    static_cast<QVBoxLayout*>(layout())->addLayout(links);
}

void TDF_PayrollCreditBank::Visit_DataProcessor(const IDataProcessorPtr& processor)
{
    // The two bank charge columns are named here although hidden: left to the further fields, they
    // would get the bare field name as caption and no sum in the footer.
    Show(processor,
        { PaymentColumn("Employee", "Employee", TGridFooterKind::Count), PaymentColumn("Name", "Name"), PaymentColumn("IC / Passport", "NRIC"),
            PaymentColumn("Account No", "AccountNo"), PaymentColumn("Net Pay", "NetPay", TGridFooterKind::Sum),
            PaymentColumn("Bank Charge", "BankCharge", TGridFooterKind::Sum, false),
            PaymentColumn("Net Pay With Bank Charge", "NetPayWithBankCharge", TGridFooterKind::Sum, false) },
        true);
    // Note and link are set anew on each visit, so a listing that leaves nobody out hides them
    // again.
    const QString note = PaymentFieldText(processor->GetDataItems(), "Parameter", "NotListed");
    FNotListed->setText(note);
    FNotListed->setVisible(!note.isEmpty());
    FPayByMethod->setVisible(!processor->GetParams().AsString(QStringLiteral("Movable")).isEmpty());
}

// Works on the employees named in the processor's "Movable" parameter, not on the rows of the
// grid. Nothing is written before the question is answered with Yes.
void TDF_PayrollCreditBank::PayByThisMethod()
{
    if (!FDataProcessor)
        throw EUserError(QStringLiteral("The bank credits have not been listed"));
    // Codes are separated by commas and empty parts are dropped: "E1,,E2" gives two employees. A
    // list that comes out empty ends the call without a question.
    const QStringList employees = FDataProcessor->GetParams().AsString(QStringLiteral("Movable")).split(u',', Qt::SkipEmptyParts);
    if (employees.isEmpty())
        return;
    TDataItems& items = FDataProcessor->GetDataItems();
    const QString method = FDataProcessor->GetParams().AsString(QStringLiteral("PaymentMethod")).trimmed();
    const QString name = PaymentFieldText(items, "PaymentMethod", "Description");
    // The pay type is read along with the method, because a record takes both and they have to
    // agree.
    const TVariant payType = PaymentFieldValue(items, "PaymentMethod", "PayType");
    const QString named = QStringLiteral("%1 (%2)").arg(name, method);
    // One employee gets a wording without a number. Three get the count 3, followed by the method
    // as its description with the code in brackets.
    const QString question = employees.size() == 1 ? FormatResString(rc_CreditBank_PayOneByThisMethod, { named })
                                                   : FormatResString(rc_CreditBank_PayByThisMethod, { int(employees.size()), named });
    if (TDialogs::Current()->Ask(TQuestionKind::Confirmation, question, qb_Yes | qb_No) != qb_Yes)
        return;
    const auto broker = TAppSession::Broker();
    if (!broker)
        throw EUserError(QStringLiteral("No company is open"));
    // The run's records of its employees, saved in one apply: all of them
    // take the method, or none (a record another user changed meanwhile
    // refuses the save).
    const IBOBindingPtr binding = TBOBinding::New(TPersistenceClass::Multi, broker, QStringLiteral("Payroll.Info.OPF"));
    if (!binding)
        throw EUserError(QStringLiteral("Binding Payroll.Info.OPF is not registered"));
    // Just the pay run is set here, not an employee as in ChangeChequeDate, since the loop below
    // needs the records of several employees.
    binding->Params().Set(QStringLiteral("PRKey"), FDataProcessor->GetParams().AsInt64(QStringLiteral("PRKey")));
    const IBOPtr record = binding->Load();
    for (const QString& employee : employees) {
        // Locate also makes the employee's row current, and SetFieldValue writes to that row. A
        // code that is not found raises before Save, so changes already made to earlier employees
        // are not stored.
        if (!record->DataStore()->Rows()->Locate(QStringLiteral("Employee"), { TVariant(employee) }))
            throw EUserError(QStringLiteral("Employee %1 has no record in the pay run").arg(employee));
        record->SetFieldValue(QStringLiteral("PaymentMethod"), TVariant(method));
        record->SetFieldValue(QStringLiteral("PayType"), payType);
    }
    binding->Save();
    // Listed again for the values on screen.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* window = qobject_cast<TReportWindow*>(w)) {
            // Running the nearest report window above the form makes the listing again. Without
            // such a window the save stands and the grid keeps its old rows.
            window->Run();
            return;
        }
}

// Header values come from the current rows of "Process", "Profile" and "PaymentMethod"; the
// details follow the rows of "Main" in their order. Absent text fields are left empty, not
// refused.
void TDF_PayrollCreditBank::FillGiroFormat(const IDataProcessorPtr& processor, Bank_Giro::TGiroFormat& document)
{
    TDataItems& items = processor->GetDataItems();
    Bank_Giro::TGiroFormat_Header& h = document.Header();
    h.ProcDate = PaymentFieldValue(items, "Process", "ProcDate").AsDateTime();
    h.PayMonth = PaymentFieldValue(items, "Process", "PayMonth").AsInteger();
    h.PayYear = PaymentFieldValue(items, "Process", "PayYear").AsInteger();
    h.Description1 = PaymentFieldText(items, "Process", "Description1");
    h.CompanyName = PaymentFieldText(items, "Profile", "CompanyName");
    h.BRN = PaymentFieldText(items, "Profile", "BRN");
    h.BRN2 = PaymentFieldText(items, "Profile", "BRN2");
    h.Phone1 = PaymentFieldText(items, "Profile", "Phone1");
    h.Address1 = PaymentFieldText(items, "Profile", "Address1");
    h.Address2 = PaymentFieldText(items, "Profile", "Address2");
    h.AccNo = PaymentFieldText(items, "PaymentMethod", "BankAccNo");
    const IMemDataSetPtr main = items.Get(QStringLiteral("Main"));
    // The loop below adds one detail per row, so with three rows RecNo is 3 and three details
    // follow.
    h.RecNo = main->RecordCount();
    const IMemDataSetPtr employee = items.Find(QStringLiteral("Employee"));
    for (main->First(); !main->Eof(); main->Next()) {
        // The employee's record follows the row through its link.
        if (employee)
            employee->First();
        // The reference is used within this pass alone, so it does not matter whether a later
        // NewDetail moves the stored details.
        Bank_Giro::TGiroFormat_Detail& d = document.NewDetail();
        // The amount comes from the row of "Main"; the other values come from the linked employee
        // record.
        d.Amount = main->FieldByName(QStringLiteral("NetPay"))->AsCurrency();
        d.Code = PaymentFieldText(items, "Employee", "Code");
        d.AccName = PaymentFieldText(items, "Employee", "Name");
        d.AccNo = PaymentFieldText(items, "Employee", "BankAccNo");
        d.Bank = PaymentFieldText(items, "Employee", "Bank");
        d.Mobile = PaymentFieldText(items, "Employee", "Mobile");
        d.NewIC = PaymentFieldText(items, "Employee", "NewIC");
        d.OldIC = PaymentFieldText(items, "Employee", "OldIC");
        d.Passport = PaymentFieldText(items, "Employee", "Passport");
        d.Phone1 = PaymentFieldText(items, "Employee", "Phone1");
        d.Phone2 = PaymentFieldText(items, "Employee", "Phone2");
        d.Email = PaymentFieldText(items, "Employee", "Email");
        d.MaritalStatus = PaymentFieldText(items, "Employee", "MaritalStatus");
        d.Nationality = PaymentFieldText(items, "Employee", "Nationality");
        d.Address1 = PaymentFieldText(items, "Employee", "Address1");
        d.Address2 = PaymentFieldText(items, "Employee", "Address2");
        d.Address3 = PaymentFieldText(items, "Employee", "Address3");
        d.Address4 = PaymentFieldText(items, "Employee", "Address4");
    }
    // The grid shows this same dataset, so its cursor is put back from the end to the first row.
    main->First();
}

void TDF_PayrollCreditBank::SaveToFile()
{
    // The listing of the values on screen, as the monthly returns save it.
    TReportWindow::RunDataFormOf(this);
    // Tested after the run above, because it is the visit that sets FDataProcessor.
    if (!FDataProcessor)
        throw EUserError(QStringLiteral("The bank credits have not been listed"));
    // The trimmed code serves twice: as the key in the giro catalogue and as the ID of the form to
    // show.
    const QString bank = PaymentFieldText(FDataProcessor->GetDataItems(), "PaymentMethod", "Bank").trimmed();
    if (!TBankGiroCatalog::Contains(bank)) {
        QString alias;
        // The message names the bank by its alias, or by its code where no alias is found.
        if (!TBankCatalog::FindAlias(bank, alias))
            alias = bank;
        RaiseResString(rc_BankFileFormatNotAvailable, { alias });
    }
    // The label's text is what the latest visit put there, so the note matches the credits about
    // to be saved.
    if (const QString note = FNotListed->text(); !note.isEmpty())
        TDialogs::Current()->ShowMessage(TQuestionKind::Information, note);
    // The bank's dialog (its form ID is the bank's code) is shown modally
    // on the document and released with it.
    Bank_Giro::TGiroFormat document;
    FillGiroFormat(FDataProcessor, document);
    TDialogs::Current()->ShowForm(bank, std::make_shared<TElement<Bank_Giro::TGiroFormat>>(document));
}

TDF_PayrollCoinage::TDF_PayrollCoinage(QWidget* owner)
    : TPayrollPaymentDF(owner, QStringLiteral("Coinage Report"), QStringLiteral("gvRestricted"))
{
}

// Columns are derived from the fields "Main" happens to have, so the set can differ from run to
// run.
void TDF_PayrollCoinage::Visit_DataProcessor(const IDataProcessorPtr& processor)
{
    const IMemDataSetPtr main = processor->GetDataItems().Get(QStringLiteral("Main"));
    const IMemDataSetPtr header = processor->GetDataItems().Find(QStringLiteral("Header"));
    if (header)
        header->First();
    // These fields get no column of their own: the name is shown through the lookup column below,
    // and the organisation fields are left out.
    static const QStringList kGroups { "Name", "Branch", "Department", "HRGroup", "Category", "Project", "Job", "Task" };
    TGridColumns columns;
    // The rows are headed by the employee's name; the code column is hidden.
    auto names = std::make_shared<QHash<QString, QString>>();
    // The map is shared with the lookup function, which is called long after this method has
    // returned. If an employee has several rows, the name in the last one counts.
    for (main->First(); !main->Eof(); main->Next())
        names->insert(main->FieldByName(QStringLiteral("Employee"))->AsString(), main->FieldByName(QStringLiteral("Name"))->AsString());
    main->First();
    TGridColumn name;
    // "Main" has no field of this name. The model passes the row's employee code, from KeyField,
    // to Lookup, which returns the name or an empty string for an unknown code.
    name.FieldName = QStringLiteral("Employee.Name");
    name.Caption = QStringLiteral("Employee Name");
    name.KeyField = QStringLiteral("Employee");
    name.Lookup = [names](const TVariant& key) { return TVariant(names->value(key.AsString())); };
    name.LookupDef.Name = name.FieldName;
    name.LookupDef.DataType = TFieldType::String;
    name.LookupDef.Size = 100;
    name.ReadOnly = true;
    columns.push_back(name);
    for (const TFieldDef& d : main->FieldDefs()) {
        if (kGroups.contains(d.Name, Qt::CaseInsensitive))
            continue;
        TGridColumn c;
        c.FieldName = d.Name;
        c.Caption = d.Name;
        c.ReadOnly = true;
        // Whole-number columns can take their caption from the value in the "Header" field of the
        // same name. If that field holds "50", the column is headed 50; without the field or a
        // row, the field name stays.
        const bool whole = d.DataType == TFieldType::Integer || d.DataType == TFieldType::BigInt || d.DataType == TFieldType::SmallInt;
        if (whole && header && header->FindField(d.Name) && !header->Eof())
            c.Caption = header->FieldByName(d.Name)->AsString();
        // The two type tests are joined before the choice is made: text columns are counted and
        // the others are summed.
        c.Footer = d.DataType == TFieldType::String || d.DataType == TFieldType::FixedChar ? TGridFooterKind::Count : TGridFooterKind::Sum;
        c.Visible = d.Name.compare(QLatin1String("Employee"), Qt::CaseInsensitive) != 0;
        if (d.DataType == TFieldType::Decimal)
            c.DisplayFormat = TDisplayFormat::Amount();
        columns.push_back(c);
    }
    // The further argument is left at false, otherwise the fields skipped above would come back as
    // hidden columns.
    Show(processor, std::move(columns));
    FGrid->SetHeaderAlignment(Qt::AlignCenter);
}

IVisitor_DataProcessorPtr TDF_PayrollCoinage::New_Visitor_DataProcessor()
{
    // The visitor holds the grid's pointer and reads the captions when it is visited, not now, so
    // the form has to exist until then.
    return std::make_shared<TVisitor_PayrollCoinage>(FGrid);
}

TVisitor_PayrollCoinage::TVisitor_PayrollCoinage(TGridView* grid)
    : FGrid(grid)
{
}

void TVisitor_PayrollCoinage::Visit_DataProcessor(const IDataProcessorPtr& processor)
{
    const IMemDataSetPtr header = processor->GetDataItems().Find(QStringLiteral("Header"));
    // Without "Header" there is nowhere to write, and without a model no columns have been shown
    // yet.
    if (!header || !FGrid->Model())
        return;
    header->First();
    if (header->Eof())
        return;
    header->Edit();
    // The reverse of the captioning in the form's own visit: a column's title goes into the
    // "Header" field named like the column. Lookup columns and fields "Header" lacks are passed
    // over.
    for (const TGridColumn& c : FGrid->Model()->Columns())
        if (!c.IsLookup() && header->FindField(c.FieldName))
            header->SetValue(c.FieldName, TVariant(c.Title()));
    header->Post();
}
