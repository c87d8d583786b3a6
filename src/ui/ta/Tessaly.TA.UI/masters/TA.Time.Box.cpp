#include "TA.Time.Box.h"

#include "Payroll.ResStr.TA.h"
#include "ResourceString.h"

#include <QtCore/QTime>
#include <QtWidgets/QLineEdit>

#include "Dialog.Service.h"
#include "Options.h"
#include "TA.Session.h"

TTATimeBox::TTATimeBox(QLineEdit* edit, QString field)
    : QObject(edit)
    , FEdit(edit)
    , FField(std::move(field))
{
    FEdit->setPlaceholderText(QStringLiteral("-"));
    FEdit->setMaximumWidth(110);
    connect(FEdit, &QLineEdit::editingFinished, this, [this] { Write(); });
}

void TTATimeBox::SetRecord(const IBOPtr& record)
{
    FRecord = record;
    Show();
}

void TTATimeBox::SetEditable(bool editable)
{
    FEdit->setReadOnly(!editable);
}

QString TTATimeBox::Text(const TVariant& value)
{
    if (value.IsNull())
        return {};
    const int64_t ms = value.AsDateTime().TimeOfDayMs();
    return QTime::fromMSecsSinceStartOfDay(int(ms)).toString(TDisplayFormat::Time());
}

void TTATimeBox::Show()
{
    const bool filled = FRecord && FRecord->IsFilled();
    const QString text = filled ? Text(FRecord->GetFieldValue(FField)) : QString();
    if (FEdit->text() != text)
        FEdit->setText(text);
}

std::optional<TDateTime> TTATimeBox::Parse(const QString& text)
{
    const QString typed = text.trimmed().toUpper();
    if (typed.isEmpty())
        return std::nullopt;
    for (const char* format : { "h:mm AP", "h:mmAP", "hh:mm AP", "h AP", "hAP", "hhmm AP", "hhmmAP", "hmm AP", "hmmAP", "H:mm", "HH:mm", "HHmm", "Hmm" }) {
        const QTime t = QTime::fromString(typed, QLatin1String(format));
        if (t.isValid())
            return TASession::TimeOfDay(t.hour(), t.minute());
    }
    RaiseResString(rc_NotATimeOfDay, { text.trimmed() });
}

void TTATimeBox::Write()
{
    if (!FRecord || !FRecord->IsFilled() || FEdit->isReadOnly())
        return;
    const QString shown = Text(FRecord->GetFieldValue(FField));
    if (FEdit->text() == shown)
        return;
    TDialogs::Guard([this] {
        try {
            const std::optional<TDateTime> t = Parse(FEdit->text());
            FRecord->SetFieldValue(FField, t ? TVariant(*t) : TVariant());
        } catch (...) {
            Show();
            throw;
        }
        Show();
        emit Changed();
    });
}
