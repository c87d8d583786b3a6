#pragma once
// The fields of an entry form bound to one record: a business object standing
// on the record a persistence binding read. Each widget shows its field as
// the record's rules shape it for editing, and what the user types goes into
// the field through the rules: a value a rule refuses is told through the
// dialog service and the widget shows the record's value again.
//
// Saving sends the record through its binding. When somebody else saved the
// record since it was read, the save is refused whole: the user is told so
// plainly and his edits stay, both on the screen and in the record, so
// nothing of the other save is overwritten and nothing of his is lost.
//
// Widgets bound: line edits (written when editing finishes), plain-text
// edits, editable or fixed combo boxes (their text; a combo whose items carry
// data stores the chosen item's data, "M" for "Male"), check boxes and
// buttons that stay down (a "Set as Default" toggle), and whole number spin
// boxes; any other widget through the accessor it is bound with. Amounts and rates are typed as text and read exactly,
// never through a floating-point value.

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <functional>
#include <vector>

#include "BO.Binding.h"

class QWidget;

class TEntryFormBinder : public QObject {
    Q_OBJECT
public:
    explicit TEntryFormBinder(QObject* parent = nullptr);

    // The record shown; the widgets show its values at once.
    void SetRecord(const IBOBindingPtr& binding, const IBOPtr& record);
    const IBOPtr& Record() const { return FRecord; }
    const IBOBindingPtr& Binding() const { return FBinding; }

    // Binds a widget to a field (name as the record spells it). A widget of
    // a kind not listed above fails an assertion naming this unit.
    void Bind(QWidget* widget, const QString& field);
    // A widget of another kind (a lookup edit): how it shows a field's
    // editing text and what text it holds. It calls WidgetChanged when the
    // user changed it.
    struct TAccess {
        std::function<void(const QString& text)> Show;
        std::function<QString()> Text;
    };
    void Bind(QWidget* widget, const QString& field, TAccess access);
    // The widget's value goes into its field through the rules.
    void WidgetChanged(QWidget* widget);
    // The caption a refusal of the widget's value names ("9.(a) Tarikh mula
    // berkhidmat: ..."), so that the user knows which box to mend; a
    // refusal that begins with the caption is told as it is.
    void SetCaption(QWidget* widget, const QString& caption);
    // Shows every field's value again (after the record changed underneath).
    void Refresh();
    // Writes what the focused widget holds but has not written yet; false
    // when its value was refused (and told).
    bool Commit();
    // Sends the record; true when it was saved. A refusal is told through
    // the dialog service and answers false; a value the focused widget holds
    // that its field refuses is told and nothing is sent.
    bool Save();
    // A form whose save writes more than the record (rows of another store
    // the record names) wraps the record's save: the wrapper runs the send
    // it is given within what it writes itself, one transaction for all.
    using TSaveWrapper = std::function<void(const std::function<void()>& send)>;
    void SetSaveWrapper(TSaveWrapper wrapper) { FSaveWrapper = std::move(wrapper); }
    // Whether the record holds edits not saved yet (what the focused widget
    // holds is written first).
    bool HasChanges();
    // Texts can be read and copied but not changed; lists and boxes are
    // turned off. For a user who may look at the record but not save it.
    void SetReadOnly(bool readOnly);
    bool ReadOnly() const { return FReadOnly; }
    // The last save was refused because somebody else changed the record.
    bool ChangedByAnotherUser() const { return FChangedByAnotherUser; }
    QStringList Fields() const;
    QWidget* WidgetOf(const QString& field) const;

    // A field's text turned into a value of the record's field type: empty
    // text is null; numbers are read exactly, with or without the
    // thousands separators the box shows them with ("1,234.50"; "1,2,3" is
    // refused); a date as the box shows it (dd/MM/yyyy) or as stored
    // (yyyy-MM-dd). Raises EUserError.
    static TVariant ValueOfText(IBO& record, const QString& field, const QString& text);
    // The text a box shows of a field: a date as dd/MM/yyyy, an amount in
    // its field's named format (the payroll's money format of the options),
    // else by its decimals (",0.00"); other values as the record's rules
    // give them.
    static QString TextOf(IBO& record, const QString& field);

signals:
    void Saved();
    // Another record is shown (a form's details and derived texts follow).
    void RecordChanged();

private:
    struct TFieldBinding {
        QPointer<QWidget> Widget;
        QString Field;
        TAccess Access {};
        QString Caption {};
    };
    void Show(const TFieldBinding& b);
    bool Take(QWidget* widget);
    void Write(const TFieldBinding& b);
    IBOBindingPtr FBinding;
    IBOPtr FRecord;
    std::vector<TFieldBinding> FBindings;
    bool FShowing = false;
    bool FChangedByAnotherUser = false;
    bool FReadOnly = false;
    TSaveWrapper FSaveWrapper;
    void ApplyReadOnly(QWidget* widget) const;
};
