#pragma once
// A clock time typed into a line edit and kept in a record's time field:
// shown "hh:mm AM" (12-hour), empty shows "-". Typed as "9:30 pm", "0930PM",
// "21:30" or "2130"; empty text clears the field. Text that is no time is refused
// through the dialog service and the field's value shown again.

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtWidgets/QLineEdit>
#include <optional>

#include "BO.h"



class TTATimeBox : public QObject {
    Q_OBJECT
public:
    TTATimeBox(QLineEdit* edit, QString field);

    QLineEdit* Edit() const { return FEdit; }
    const QString& Field() const { return FField; }
    // The record whose field the box shows and writes; none: empty.
    void SetRecord(const IBOPtr& record);
    void SetEditable(bool editable);
    // Shows the field's value again.
    void Show();

    // The time of day a text reads as; "" is no time (nothing), text that
    // does not read raises EUserError.
    static std::optional<TDateTime> Parse(const QString& text);
    static QString Text(const TVariant& value);

signals:
    // The user changed the field.
    void Changed();

private:
    void Write();
    QPointer<QLineEdit> FEdit;
    QString FField;
    IBOPtr FRecord;
};
