#pragma once
// The popup of a minutes field: hours and minutes typed as "h:mm" (an
// optional minus sign, any number of hours, two digits of minutes from 00 to
// 59). Enter confirms the popup, Escape cancels it.

#include <QtWidgets/QWidget>

class QLabel;
class QLineEdit;
class TVariant;

// Minutes and their "h:mm" text.
class TMinutesText {
public:
    // 0 -> "0:00", -90 -> "-1:30", 605 -> "10:05", 6000 -> "100:00".
    static QString Of(int64_t minutes);
    // "-0:30" -> -30; a part left blank counts 0 ("5:" is five hours,
    // "-:30" half an hour).
    // Raises EConvertError for a text that is not hours and minutes.
    static int64_t Minutes(const QString& text);
    // A stored value as whole minutes: read exactly, any fraction cut off
    // (59.9 -> 59); empty is 0. Raises EConvertError for a text that is not
    // a number.
    static int64_t OfValue(const QString& value);
    // A grid cell's or footer's stored minutes as "h:mm".
    static QString OfCell(const TVariant& minutes);
};

class TfmTimeMask : public QWidget {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmTimeMask(QWidget* owner = nullptr);

    int64_t GetTimeInMinute() const;
    TfmTimeMask& SetTimeInMinute(int64_t minutes);
    QString Text() const;
    QLineEdit* Editor() const { return edTime; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* lbTime;
    QLineEdit* edTime;
};
