#include "TimeMask.fm.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QKeyEvent>
#include <QtGui/QRegularExpressionValidator>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include "Bcd.h"
#include "DropDown.Edit.h"
#include "Errors.h"
#include "Variant.h"

QString TMinutesText::Of(int64_t minutes)
{
    const uint64_t a = minutes < 0 ? uint64_t(0) - uint64_t(minutes) : uint64_t(minutes);
    const QString text = QStringLiteral("%1:%2").arg(a / 60).arg(a % 60, 2, 10, QLatin1Char('0'));
    return minutes < 0 ? u'-' + text : text;
}

int64_t TMinutesText::Minutes(const QString& text)
{
    QString rest = text.trimmed();
    int64_t sign = 1;
    if (rest.startsWith(u'-')) {
        rest.remove(0, 1);
        sign = -1;
    }
    // Hours before the colon, minutes after it; a part left blank counts 0
    // ("-:30" is half an hour, never thirty hours).
    const QStringList parts = rest.split(u':');
    const auto number = [&](int i, int64_t limit) -> int64_t {
        if (i >= parts.size() || parts[i].isEmpty())
            return 0;
        bool ok = false;
        const qlonglong v = parts[i].toLongLong(&ok);
        if (!ok || v < 0 || v > limit || parts[i].startsWith(u'+'))
            throw EConvertError(QStringLiteral("'%1' is not a time of hours and minutes").arg(text));
        return v;
    };
    if (parts.size() > 2)
        throw EConvertError(QStringLiteral("'%1' is not a time of hours and minutes").arg(text));
    // Hours are bounded so that the minutes always fit.
    const int64_t hours = number(0, int64_t(1) << 40);
    const int64_t minutes = number(1, 59);
    return (hours * 60 + minutes) * sign;
}

int64_t TMinutesText::OfValue(const QString& value)
{
    const QString text = value.trimmed();
    if (text.isEmpty())
        return 0;
    TBcd v;
    if (!TBcd::TryParse(text, v))
        throw EConvertError(QStringLiteral("'%1' is not a number of minutes").arg(value));
    return v.TruncTo(0).ToScaledInt64(0);
}

QString TMinutesText::OfCell(const TVariant& minutes)
{
    return Of(OfValue(minutes.AsString()));
}

TfmTimeMask::TfmTimeMask(QWidget* owner)
    : QWidget(owner)
    , lbTime(new QLabel(QStringLiteral("Time"), this))
    , edTime(new QLineEdit(this))
{
    setObjectName(QStringLiteral("fmTimeMask"));
    setWindowTitle(QStringLiteral("Time In Minute"));
    setFont(QFont(QStringLiteral("Segoe UI")));
    setFixedSize(201, 55);
    lbTime->setObjectName(QStringLiteral("lbTime"));
    edTime->setObjectName(QStringLiteral("edTime"));
    edTime->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?\\d+:[0-5]\\d")), edTime));
    edTime->installEventFilter(this);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(lbTime);
    layout->addWidget(edTime, 1);
    setFocusProxy(edTime);
    SetTimeInMinute(0);
}

TfmTimeMask& TfmTimeMask::SetTimeInMinute(int64_t minutes)
{
    edTime->setText(TMinutesText::Of(minutes));
    edTime->selectAll();
    return *this;
}

int64_t TfmTimeMask::GetTimeInMinute() const
{
    return TMinutesText::Minutes(edTime->text());
}

QString TfmTimeMask::Text() const
{
    return edTime->text();
}

bool TfmTimeMask::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edTime && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
            if (TDropDownEdit* owner = TDropDownEdit::OwnerOf(this))
                owner->CloseUp(key == Qt::Key_Escape ? TPopupResult::Cancel : TPopupResult::OK);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
