/*
 * Shows and edits the payroll details of one record, with the payment method and three texts open
 * to change and the rest for reading. The binder carries values between the record and the
 * widgets, while FInfo keeps the same record for the steps the binder does not cover. SetDataSet
 * must supply the record first; until then the handlers of the payment method do nothing. Opening
 * the payment method's list also puts the record into edit when its pay sheet is being edited.
 */
#include "Payroll.Info.fm.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include "App.Session.h"
#include "Dialog.Service.h"
#include "Entry.Binder.h"
#include "Lookup.Catalog.h"
#include "Lookup.Edit.h"
#include "Options.h"

namespace {
// Pairs of caption and field; each becomes a label, so these values cannot be typed into.
const char* const kInfoShown[][2] = { { "Join Date", "JoinDate" }, { "Tax Category", "TaxCategory" }, { "SOCSO Type", "SocsoType" },
    { "Employee EPF Rate", "EE_EPFRate" }, { "Employer EPF Rate", "ER_EPFRate" } };
} // namespace

TPayroll_Info_fm::TPayroll_Info_fm(QWidget* owner)
    : QWidget(owner)
    , FBinder(new TEntryFormBinder(this))
{
    setObjectName(QStringLiteral("Payroll_Info_fm"));
    setWindowTitle(QStringLiteral("Payroll Info"));
    auto* lines = new QFormLayout(this);
    FPaymentMethod = new TLookupEdit(this);
    FPaymentMethod->setObjectName(QStringLiteral("edPaymentMethod"));
    if (const IDataSnapBrokerPtr broker = TAppSession::Broker())
        FPaymentMethod->SetLookup(TLookupFactory::NewLP(QStringLiteral("PaymentMethod.LP")), broker);
    // The filter sits on the inner combo box, as that is the widget that receives the clicks and
    // keys that open the list.
    FPaymentMethod->Combo()->installEventFilter(this);
    lines->addRow(QStringLiteral("Payment Method"), FPaymentMethod);
    for (const auto& [caption, field] : { std::pair { "Description", "Description" }, std::pair { "Ref 1", "Ref1" }, std::pair { "Ref 2", "Ref2" } }) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("ed") + QLatin1String(field));
        lines->addRow(QLatin1String(caption), edit);
        FBinder->Bind(edit, QLatin1String(field));
    }
    for (const auto& [caption, field] : kInfoShown) {
        auto* value = new QLabel(this);
        value->setObjectName(QStringLiteral("lb") + QLatin1String(field));
        value->setStyleSheet(QStringLiteral("color: green; font-weight: bold;"));
        lines->addRow(QLatin1String(caption), value);
        // A date reads day first, as every date of the screens.
        FBinder->Bind(value, QLatin1String(field), { [value](const QString& text) {
                                                         // One setter serves all these labels. "2024-03-05
                                                         // 00:00:00" is cut to its first ten characters and
                                                         // read as a date, while a value such as "2" is no
                                                         // date and is shown unchanged.
                                                         const QDate date = QDate::fromString(text.left(10), Qt::ISODate);
                                                         value->setText(date.isValid() ? date.toString(TDisplayFormat::Date()) : text);
                                                     },
                                                       [value] { return value->text(); } });
    }
    FTaxResident = new QCheckBox(QStringLiteral("Tax Resident"), this);
    FTaxResident->setObjectName(QStringLiteral("edTaxResident"));
    FTaxResident->setEnabled(false);
    lines->addRow(QString(), FTaxResident);
    // "1" and "true" in any case tick the box; any other text, the empty one included, clears it.
    FBinder->Bind(FTaxResident, QStringLiteral("TaxResident"),
        { [this](const QString& text) { FTaxResident->setChecked(text == QLatin1String("1") || text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0); },
            [this] { return FTaxResident->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); } });
    FBinder->Bind(FPaymentMethod, QStringLiteral("PaymentMethod"),
        { [this](const QString& text) { FPaymentMethod->ShowValue(text); }, [this] { return FPaymentMethod->Value(); } });
    connect(FPaymentMethod, &TLookupEdit::ValueChanged, this, [this] {
        // Without a record there is nothing to write a change to.
        if (FInfo)
            FBinder->WidgetChanged(FPaymentMethod);
    });
    // The method chosen again, as it is now: its pay type is stored with
    // the run (a method made a bank transfer after the run was made).
    connect(FPaymentMethod->Combo(), &QComboBox::activated, this, [this] {
        // activated also fires when the user picks the entry already chosen, which is no change of
        // value. Only that case is handled here, by writing the same value once more; a different
        // value is left to ValueChanged. The stored value is trimmed so that padding does not hide
        // a match.
        if (FInfo && FInfo->IsFilled() && !FBinder->ReadOnly()
            && FPaymentMethod->Value() == FInfo->GetFieldValue(QStringLiteral("PaymentMethod")).AsString().trimmed())
            TDialogs::Guard([this] { FInfo->SetFieldValue(QStringLiteral("PaymentMethod"), TVariant(FPaymentMethod->Value())); });
    });
}

void TPayroll_Info_fm::SetDataSet(const IBOPtr& dataSet)
{
    // Set before the binder is given the record, so that a ValueChanged raised while the widgets
    // are filled finds the new record and not the one before.
    FInfo = dataSet;
    FBinder->SetRecord(nullptr, dataSet);
    // Shown, never typed into: the residence comes from the employee.
    FTaxResident->setEnabled(false);
}

void TPayroll_Info_fm::SetReadOnly(bool readOnly)
{
    FBinder->SetReadOnly(readOnly);
    // Repeated after the binder's call, so the box stays disabled whatever state the binder gives
    // its widgets, even when read-only is switched off.
    FTaxResident->setEnabled(false);
}

// The record enters edit only if the sheet is already being edited or inserted and the record
// itself is not. Opening the list on a sheet that is only being viewed therefore changes nothing.
void TPayroll_Info_fm::OnPopup()
{
    if (!FInfo)
        return;
    // The sheet is two steps up, the "Main" of the record's own "Main"; when either is absent no
    // edit is started.
    const IBOPtr parent = FInfo->Find(QStringLiteral("Main"));
    const IBOPtr sheet = parent ? parent->Find(QStringLiteral("Main")) : nullptr;
    const auto sheetRows = Supports<IDataStoreController>(sheet);
    const auto infoRows = Supports<IDataStoreController>(FInfo);
    if (sheetRows && infoRows && (sheetRows->IsEditing() || sheetRows->IsInserting()) && !infoRows->IsEditing() && !infoRows->IsInserting())
        infoRows->Edit();
}

// A mouse press, F4 and Alt+Down count as opening the list; Down alone does not. The filter runs
// before the combo box sees the event, so the record is in edit by the time a choice can be made,
// and the event is passed on so the list still opens.
bool TPayroll_Info_fm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FPaymentMethod->Combo()) {
        const bool opens = event->type() == QEvent::MouseButtonPress
            || (event->type() == QEvent::KeyPress
                && (static_cast<QKeyEvent*>(event)->key() == Qt::Key_F4
                    || (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down && (static_cast<QKeyEvent*>(event)->modifiers() & Qt::AltModifier))));
        if (opens)
            OnPopup();
    }
    return QWidget::eventFilter(watched, event);
}
