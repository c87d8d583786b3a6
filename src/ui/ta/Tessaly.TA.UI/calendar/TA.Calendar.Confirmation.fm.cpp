/*
 * Holds a date range as text in two boxes and parses it afresh on each read, so the boxes are the
 * only copy of the dates. The year, type and count arrive through separate setters, which all end
 * in Setup; it waits for both year and type, then fills in the message, the default dates and, for
 * a copy, the employee lookup. A date is checked when its box is left and both are checked again
 * on OK. Refusals are raised as exceptions, so each path from a widget signal to a check runs
 * inside TDialogs::Guard.
 */
#include "TA.Calendar.Confirmation.fm.h"

#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "App.Clock.h"
#include "App.Session.h"
#include "Dialog.Service.h"
#include "Lookup.Catalog.h"
#include "Lookup.Edit.h"
#include "Options.h"
#include "Payroll.ResStr.Common.h"
#include "Payroll.ResStr.TA.h"

namespace {
// Empty text, text in another format and an impossible day such as 31 February all come back as
// the null date, so callers can't tell blank from unreadable.
TDateTime ConfirmationDateOf(const QLineEdit* box)
{
    const QDate d = QDate::fromString(box->text().trimmed(), TDisplayFormat::Date());
    return d.isValid() ? TDateTime::EncodeDate(d.year(), d.month(), d.day()) : TDateTime();
}

// Writes with the same format ConfirmationDateOf reads, so a date set by code survives the round
// trip through the box.
QString ConfirmationText(TDateTime d)
{
    return d.IsNull() ? QString() : d.ToDate().toString(TDisplayFormat::Date());
}
} // namespace

TfmCalendarConfirmation::TfmCalendarConfirmation(QWidget* owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("fmCalendarConfirmation"));
    setWindowTitle(QStringLiteral("Confirmation"));
    auto* layout = new QVBoxLayout(this);
    FMessage = new QLabel(this);
    FMessage->setObjectName(QStringLiteral("lbMessage"));
    FMessage->setWordWrap(true);
    layout->addWidget(FMessage);
    auto* form = new QFormLayout;
    const auto date = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setPlaceholderText(QStringLiteral("dd/mm/yyyy"));
        e->setMaximumWidth(120);
        return e;
    };
    FFrom = date("edDateFrom");
    FTo = date("edDateTo");
    form->addRow(QStringLiteral("Date"), FFrom);
    form->addRow(QStringLiteral("To"), FTo);
    FCopyLabel = new QLabel(QStringLiteral("Copy From"), this);
    FCopyFrom = new TLookupEdit(this);
    FCopyFrom->setObjectName(QStringLiteral("edCopyFrom"));
    FCopyFrom->setMinimumWidth(260);
    form->addRow(FCopyLabel, FCopyFrom);
    layout->addLayout(form);
    layout->addStretch(1);
    auto* buttons = new QDialogButtonBox(this);
    auto* ok = buttons->addButton(QDialogButtonBox::Ok);
    ok->setObjectName(QStringLiteral("btnOK"));
    buttons->addButton(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("btnCancel"));
    disconnect(buttons, &QDialogButtonBox::accepted, this, nullptr);
    // OK calls Confirm rather than accept, so a check that raises leaves the dialog open with its
    // input.
    connect(ok, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { Confirm(); }); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // A refused date is wiped before the exception goes on to Guard. The box is then empty, and as
    // CheckDate lets an empty box pass, leaving it again does not repeat the refusal.
    for (QLineEdit* box : { FFrom, FTo })
        connect(box, &QLineEdit::editingFinished, this, [this, box] {
            TDialogs::Guard([this, box] {
                try {
                    CheckDate(box->objectName());
                } catch (...) {
                    box->clear();
                    throw;
                }
            });
        });
    resize(460, 200);
}

void TfmCalendarConfirmation::SetYear(int value)
{
    FYear = value;
    Setup();
}

void TfmCalendarConfirmation::SetType(QChar value)
{
    FType = value;
    Setup();
}

void TfmCalendarConfirmation::SetCount(int value)
{
    FCount = value;
    Setup();
}

// Runs after each setter and writes the default dates every time, so SetDates must come after
// SetYear, SetType and SetCount or its dates are lost.
void TfmCalendarConfirmation::Setup()
{
    if (!FYear || FType.isNull())
        return;
    const bool copy = FCount > 0;
    FCopyLabel->setVisible(copy);
    FCopyFrom->setVisible(copy);
    const int current = TAppClock::Today().Year();
    // With today 15 May 2024, year 2024 starts on 15 May 2024, 2025 on 1 January 2025 and 2023 on
    // 31 December 2023. For a past year the default range is thus a single day.
    const TDateTime from = FYear > current ? TDateTime::EncodeDate(FYear, 1, 1) : FYear < current ? TDateTime::EncodeDate(FYear, 12, 31) : TAppClock::Today();
    SetDates(from, TDateTime::EncodeDate(FYear, 12, 31));
    const QString what = FType == QLatin1Char('L') ? QStringLiteral("location") : QStringLiteral("schedule");
    FMessage->setText(copy ? FormatResString(rc_CopyInDateRangeFromSelectedEmployeeToEmployees, { what, FCount })
                           : FormatResString(rc_ClearAllInDateRange, { what }));
    const QString lookup = FType == QLatin1Char('L') ? QStringLiteral("Employee.Traveller.LP") : QStringLiteral("Employee.Active.LP");
    if (const IDataSnapBrokerPtr broker = TAppSession::Broker(); broker && copy && TLookupFactory::IsRegistered(lookup))
        FCopyFrom->SetLookup(TLookupFactory::NewLP(lookup), broker);
}

TDateTime TfmCalendarConfirmation::DateFrom() const { return ConfirmationDateOf(FFrom); }
TDateTime TfmCalendarConfirmation::DateTo() const { return ConfirmationDateOf(FTo); }
QString TfmCalendarConfirmation::Employee() const { return FCopyFrom->Value().trimmed(); }
QString TfmCalendarConfirmation::Message() const { return FMessage->text(); }

void TfmCalendarConfirmation::SetDates(TDateTime from, TDateTime to)
{
    FFrom->setText(ConfirmationText(from));
    FTo->setText(ConfirmationText(to));
}

void TfmCalendarConfirmation::SetEmployee(const QString& code)
{
    FCopyFrom->SetValue(code);
}

// Tests one box against the year first and then against the other box. A null date passes, in this
// box or the other, because the user may still be filling them in; Confirm refuses blanks.
void TfmCalendarConfirmation::CheckDate(const QString& box) const
{
    const bool from = box == FFrom->objectName();
    const TDateTime d = from ? DateFrom() : DateTo();
    if (d.IsNull())
        return;
    // Outside the year is the refusal told, also when the order is wrong too.
    if (d.Year() != FYear)
        RaiseResString(from ? rc_DateFromMustBeWithinYear : rc_DateToMustBeWithinYear, { FYear });
    const TDateTime other = from ? DateTo() : DateFrom();
    // Equal dates are accepted, giving a range of one day. From 10 March with To 5 March is
    // refused, and the message depends on which box is being checked.
    if (!other.IsNull() && (from ? d > other : d < other))
        RaiseResString(from ? rc_DateFromCannotBeLaterThanDateTo : rc_DateToCannotBeEarlierThanDateFrom);
}

void TfmCalendarConfirmation::Confirm()
{
    // The source is needed only for a copy. This refusal is shown as a message and returns, where
    // the date refusals below raise; either way accept is not reached.
    if (FCount > 0 && Employee().isEmpty()) {
        TDialogs::Current()->ShowMessage(TQuestionKind::Information, LoadResString(rc_SelectAnEmployeeToCopyFrom));
        return;
    }
    CheckDate(FFrom->objectName());
    CheckDate(FTo->objectName());
    // CheckDate has let null dates through, so this test is what guarantees that callers get two
    // real dates after OK.
    if (DateFrom().IsNull() || DateTo().IsNull())
        RaiseResString(rc_DateFromCannotLeaveBlank);
    accept();
}
