/*
 * Lists each claim of the given summaries as an editable row, copies a changed row back into the
 * claim it came from and sends that claim to the cloud at once. SetSummaries stores the summary
 * index, the month and the position in the month with each row, and RowPosted follows those three
 * back to the claim. The summaries are held as plain pointers, so they must stay alive and in the
 * same order while the dialog is open. FFilling marks the dialog's own writes to the grid, which
 * must not be taken for a clerk's edits.
 */
#include "Cloud.Pending.Claim.EF.h"

#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "Cloud.Approval.h"
#include "Grid.View.h"
#include "Options.h"
#include "Payroll.Cloud.Version.h"
#include "Payroll.ResStr.Common.h"

namespace {

TFieldDef ClaimEditField(const char* name, TFieldType type, int size = 0)
{
    TFieldDef d;
    d.Name = QString::fromLatin1(name);
    d.DataType = type;
    d.Size = size;
    // Only decimals are given a precision and scale: 18 digits, 4 of them after the point.
    if (type == TFieldType::Decimal) {
        d.Precision = 18;
        d.Scale = 4;
    }
    return d;
}

TGridColumn ClaimEditColumn(const char* field, const char* caption, bool visible, bool readOnly)
{
    TGridColumn c;
    c.FieldName = QString::fromLatin1(field);
    c.Caption = QString::fromLatin1(caption);
    c.Visible = visible;
    c.ReadOnly = readOnly;
    return c;
}

// Gives an empty string for null, so that optional texts can be put in their fields without
// reading a null as text.
QString ClaimEditText(const TVariant& v)
{
    return v.IsNull() ? QString() : v.AsString();
}

} // namespace

TEF_CloudPendingClaim::TEF_CloudPendingClaim(QWidget* owner, IDataSnapBrokerPtr broker)
    : QDialog(owner)
    , FBroker(std::move(broker))
{
    setObjectName(QStringLiteral("EF_CloudPendingClaim"));
    setWindowTitle(QStringLiteral("Pending Claim"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    resize(900, 420);
    setMinimumSize(size());
    FRows = TMemDataSet::New(QStringLiteral("Claims"));
    FRows->AddFields({ ClaimEditField("PostDate", TFieldType::Date), ClaimEditField("Month", TFieldType::Integer),
        ClaimEditField("Employee", TFieldType::String, 30), ClaimEditField("Name", TFieldType::String, 100),
        ClaimEditField("Email", TFieldType::String, 200), ClaimEditField("ClaimCode", TFieldType::String, 20),
        ClaimEditField("Description", TFieldType::String, 200), ClaimEditField("Ref1", TFieldType::String, 100),
        ClaimEditField("Ref2", TFieldType::String, 100), ClaimEditField("Amount", TFieldType::Decimal),
        ClaimEditField("AttachmentURL", TFieldType::Memo), ClaimEditField("RejectReason", TFieldType::String, 200),
        ClaimEditField("Error", TFieldType::String, 400), ClaimEditField("SummaryElementIndex", TFieldType::Integer),
        ClaimEditField("ElementIndex", TFieldType::Integer) });
    FModel = new TApprovalGridModel(FRows, this);
    TGridColumns columns { ClaimEditColumn("PostDate", "Post Date", true, false), ClaimEditColumn("Month", "Month", false, true),
        ClaimEditColumn("Employee", "Employee", true, true), ClaimEditColumn("Name", "Name", true, true), ClaimEditColumn("Email", "Email", false, true),
        ClaimEditColumn("ClaimCode", "Claim Code", true, false), ClaimEditColumn("Description", "Description", true, false),
        ClaimEditColumn("Ref1", "Ref1", false, false), ClaimEditColumn("Ref2", "Ref2", false, false), ClaimEditColumn("Amount", "Amount", true, false),
        ClaimEditColumn("AttachmentURL", "Attachment URL", true, true), ClaimEditColumn("RejectReason", "Reject Reason", false, true),
        ClaimEditColumn("Error", "Error", false, true), ClaimEditColumn("SummaryElementIndex", "Summary Element Index", false, true),
        ClaimEditColumn("ElementIndex", "Element Index", false, true) };
    // The numbers are positions in the list above: 5 is the claim code, 9 the amount, and 1, 4 and
    // 11 are month, email and reject reason. A column added in between shifts them.
    columns[5].Footer = TGridFooterKind::Count;
    columns[9].Footer = TGridFooterKind::Sum;
    columns[9].DisplayFormat = TDisplayFormat::Amount();
    for (int i : { 1, 4, 11 })
        columns[size_t(i)].Customisable = false;
    FModel->SetColumns(std::move(columns));
    // The colour depends on the row's own Error field, not on the claim, so RowPosted has to copy
    // the claim's error into the row for it to turn red or back.
    FModel->SetCellStyler([](const TGridModel& m, int row, int, TGridCellStyle& style) {
        if (!m.Value(row, QStringLiteral("Error")).AsString().isEmpty())
            style.Foreground = QColor(Qt::red);
    });
    auto* layout = new QVBoxLayout(this);
    FGrid = new TGridView(this);
    FGrid->setObjectName(QStringLiteral("gv"));
    FGrid->SetModel(FModel);
    FGrid->SetColumnsFitWidth(true);
    layout->addWidget(FGrid, 1);
    auto* buttons = new QDialogButtonBox(this);
    auto* save = buttons->addButton(QStringLiteral("Save"), QDialogButtonBox::AcceptRole);
    save->setObjectName(QStringLiteral("btnSave"));
    connect(save, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    layout->addWidget(buttons);
    // The source row is the row's number in the data set; RowPosted turns it back into a row of
    // the model.
    connect(FModel, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& topLeft) {
        if (!FFilling)
            RowPosted(FModel->data(topLeft, TGridRole::SourceRow).toInt());
    });
}

void TEF_CloudPendingClaim::SetSummaries(const std::vector<TClaimSummary*>& summaries)
{
    FSummaries = summaries;
    FFilling = true;
    FRows->EmptyDataSet();
    for (size_t si = 0; si < FSummaries.size(); ++si) {
        const TEmpClaim& e = FSummaries[si]->EmpClaim();
        // Months run from December back to January, and every claim of a month is listed, whatever
        // dates or statuses the page is filtered by.
        for (int m = 12; m >= 1; --m) {
            const TClaimSummaryItem& item = FSummaries[si]->GetItems(m);
            for (int t = 0; t < item.TranCount(); ++t) {
                const TClaimTran& c = *item.Trans(t);
                FRows->Append();
                const auto set = [&](const char* f, const TVariant& v) { FRows->SetValue(QLatin1String(f), v); };
                set("PostDate", c.PostDate.DateOnly());
                set("Month", m);
                set("Employee", e.Employee);
                set("Name", e.Name);
                set("Email", e.Email);
                set("ClaimCode", e.Code);
                set("Description", ClaimEditText(c.Description));
                set("Ref1", ClaimEditText(c.Ref1));
                set("Ref2", ClaimEditText(c.Ref2));
                set("Amount", c.Amount);
                set("AttachmentURL", c.AttachmentURLs.join(QStringLiteral("\r\n")));
                set("RejectReason", ClaimEditText(c.RejectReason));
                set("Error", c.Error);
                set("SummaryElementIndex", int(si));
                set("ElementIndex", t);
                FRows->Post();
            }
        }
    }
    // FFilling is cleared only after the refresh, so that change signals raised by it do not send
    // claims.
    FModel->Refresh();
    FFilling = false;
}

// Finds the claim by the row's three index fields: summary 2, month 5, element 0 lead to
// FSummaries[2], its item for May and the first claim there. A row or index that is out of range
// ends the call with nothing changed or sent.
void TEF_CloudPendingClaim::RowPosted(int sourceRow)
{
    const int row = FModel->RowOfSource(sourceRow);
    if (row < 0)
        return;
    const auto value = [&](const char* f) { return FModel->Value(row, QLatin1String(f)); };
    const int si = value("SummaryElementIndex").AsInteger();
    if (si < 0 || si >= int(FSummaries.size()))
        return;
    TClaimSummaryItem& item = FSummaries[size_t(si)]->GetItems(value("Month").AsInteger());
    const int t = value("ElementIndex").AsInteger();
    if (t < 0 || t >= item.TranCount())
        return;
    TClaimTran& c = *item.Trans(t);
    // A post date that was cleared leaves the claim's former date in place.
    if (!value("PostDate").IsNull())
        c.PostDate = value("PostDate").AsDateTime();
    // The new code goes to the claim alone. The summary above it keeps its own code until the page
    // builds its summaries again.
    c.PICode = value("ClaimCode");
    c.Description = value("Description");
    c.Ref1 = value("Ref1");
    c.Ref2 = value("Ref2");
    c.Amount = value("Amount").AsCurrency();
    c.RejectReason = value("RejectReason");
    int64_t companyID = 0;
    TCloudAddress address;
    // The claim in memory already holds the new values here, so a missing broker or company stops
    // the sending, not the change.
    if (!FBroker || !TProvider_CompanyInfo::Get(*FBroker, companyID, address))
        throw EUserError(FormatResString(rc_UnableToSyncPendingClaim, { QString() }).trimmed());
    // Writing the Error cell signals a data change as an edit does; without FFilling the claim
    // would be sent a second time.
    const auto showError = [&] {
        FFilling = true;
        FModel->SetValue(row, FModel->ColumnOf(QStringLiteral("Error")), TVariant(c.Error));
        FFilling = false;
    };
    try {
        TCloud_ClaimTran_Put(address, companyID).Sync(c, value("Email").AsString());
    } catch (...) {
        // The row shows the error first, and the exception then goes on to the caller.
        showError();
        throw;
    }
    // Also runs after a success, so that the text of an earlier failure gives way to what the
    // claim holds now.
    showError();
}

void TEF_CloudPendingClaim::btnSaveClick()
{
    // Taking the focus from an open cell editor makes it commit, so a value still being typed is
    // posted and sent before the dialog closes.
    if (QWidget* focus = FGrid->focusWidget())
        focus->clearFocus();
    accept();
}
