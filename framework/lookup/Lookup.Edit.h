#pragma once
// The lookup editor: a combo box whose drop-down is the lookup form's grid,
// storing the key of the row chosen and showing its list field, with a
// button that makes a new entry for users who hold the kind's maintenance
// right (hidden for everybody else). The multi-lookup chooses several keys
// through check boxes on the same grid.
//
//   auto* edit = new TLookupEdit(parent);
//   edit->SetLookup(TLookupFactory::NewLP("Branch.LP"), broker);
//   edit->Value();   // "HQ"

#include <QtWidgets/QWidget>
#include <optional>
#include <vector>

#include "Document.Rows.h"
#include "Lookup.Form.h"
#include "Lookup.Prop.h"

class QComboBox;
class QLineEdit;
class QToolButton;

// The framework's form of the script lookups ("Script.LF"): the description,
// the GUID hidden.
class TLF_SY_Script : public TLookupForm {
public:
    explicit TLF_SY_Script(QWidget* owner);
};

// The form of a lookup's View: the framework's script form, else the form
// the lookup factory serves.
TLookupForm* NewLookupFormFor(ILookupProp& prop, QWidget* owner);

// Either editor, its document brought to the front, reads its rows again
// when this program wrote their tables meanwhile: a run deleted is no
// longer offered, nor shown as the choice.
class TLookupEdit : public QWidget, public IDocumentRows {
    Q_OBJECT
public:
    explicit TLookupEdit(QWidget* parent = nullptr);
    void CheckRows() override;

    // The lookup and the company its rows come from; reads the rows. The
    // form shows them (nothing: the form of the lookup's View, made now);
    // the edit owns it.
    void SetLookup(const ILookupPropPtr& prop, const IDataSnapBrokerPtr& broker, TLookupForm* form = nullptr);
    const ILookupPropPtr& Lookup() const { return FProp; }
    TLookupForm* Form() const { return FForm; }
    QComboBox* Combo() const { return FCombo; }
    QToolButton* NewEntryButton() const { return FNewButton; }

    // Reads the rows again (after the lookup's parameters changed, or a new
    // entry). The value stays when a row still holds it.
    void Refresh();
    // Reads the rows again when their tables have changed since they were
    // read (a payment method added on another screen meanwhile), or when
    // the lookup cannot tell its tables; the drop-down does so as it opens.
    void RefreshIfChanged();
    // The stored key; empty when none.
    QString Value() const;
    // Chooses the row of the key. A key no row holds is refused (the value
    // unchanged, false) unless the lookup allows new values; empty clears.
    bool SetValue(const QString& key);
    // Shows a stored key, even one the rows no longer hold (a code since
    // made inactive): it stays the value, shown as it is, until another is
    // chosen. For binding the edit to a record's field.
    void ShowValue(const QString& key);
    // What the box says while no key is chosen, where none is a choice of
    // its own (a net pay left unrounded); empty: the box stands empty.
    void SetEmptyText(const QString& text);
    // The list field of the chosen row.
    QString DisplayText() const;
    // What the box shows of the chosen row: a code with its description
    // beside it ("MBBEMY - Maybank"), the description alone where the form
    // never shows the key (a script's GUID), else the list field; with none
    // chosen, the empty text.
    QString ShownText() const;
    // Whether the drop-down shows the stored key (a code), or keeps it to
    // itself (a GUID, a bank's code the form leaves out).
    bool ShowsKey() const { return FForm && Shows(FProp->KeyField()); }
    // What the lookup shows for the chosen key besides it (TLookupTexts:
    // a code table's description); empty when no row is chosen.
    QString Description() const;
    // Whether the new-entry button is offered to this user.
    bool NewEntryAvailable() const;
    // Runs the new-entry action; a code saved becomes the value.
    void NewEntry();
    void ShowPopup();

signals:
    void ValueChanged(const QString& key);

private:
    void ChooseDefault();
    void SizeDropDown();
    int ListColumn() const;
    bool Shows(const QString& field) const;
    ILookupPropPtr FProp;
    std::optional<std::vector<uint64_t>> FReadCounts; // of the lookup's tables when the rows were read
    IDataSnapBrokerPtr FBroker;
    TLookupForm* FForm = nullptr;
    QComboBox* FCombo;
    QToolButton* FNewButton;
    QString FFreeValue; // a typed value no row holds, where allowed
    QString FEmptyText;
};

class TMultiLookupEdit : public QWidget, public IDocumentRows {
    Q_OBJECT
public:
    explicit TMultiLookupEdit(QWidget* parent = nullptr);
    void CheckRows() override;

    void SetLookup(const ILookupPropPtr& prop, const IDataSnapBrokerPtr& broker, TLookupForm* form = nullptr);
    TLookupForm* Form() const { return FForm; }
    QToolButton* NewEntryButton() const { return FNewButton; }
    void Refresh();
    void RefreshIfChanged();
    // The chosen keys in the order of the rows.
    QStringList Values() const;
    void SetValues(const QStringList& keys);
    // The keys join the chosen ones (rows read first when none were, as
    // when codes are dropped before the list was ever opened).
    void AddValues(const QStringList& keys);
    // The chosen rows as the box shows them, by what the lookup shows of
    // each (its description), separated by ", ".
    QString Text() const;
    bool NewEntryAvailable() const;
    // A code saved is added to the chosen ones.
    void NewEntry();
    void ShowPopup();
    // Where the drop-down of a size opens: under the box, or over it near
    // the screen's foot; within the screen.
    QPoint PopupPlace(const QSize& popup) const;

signals:
    void ValuesChanged(const QStringList& keys);

private:
    void ShowText();
    ILookupPropPtr FProp;
    std::optional<std::vector<uint64_t>> FReadCounts;
    IDataSnapBrokerPtr FBroker;
    TLookupForm* FForm = nullptr;
    QWidget* FPopup = nullptr;
    QLineEdit* FText;
    QToolButton* FDrop;
    QToolButton* FNewButton;
};
