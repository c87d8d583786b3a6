#pragma once
// Attaches the minutes popup to a drop-down editor whose value is a signed
// number of minutes: opening shows the value as "h:mm", confirming writes the
// typed time back as whole minutes and posts it.
//
// Only a text the user changed is written back: a stored 112.5 opened and
// confirmed unchanged stays 112.5 (the cut to whole minutes applies to what
// the user types). Escape or clicking away leaves the value as it was.

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtWidgets/QStyledItemDelegate>

class TDropDownEdit;
class TfmTimeMask;

// The name grid columns of minutes give as their editor (TGridColumn's
// EditorName): registered while this library is loaded.
inline const QString kGridEditor_Minutes = QStringLiteral("Minutes");

class TTimeMask : public QObject {
    Q_OBJECT
public:
    // Fails an assertion naming TimeMask when the editor already has a popup
    // or close-up handler: binders are never stacked.
    TTimeMask(QObject* owner, TDropDownEdit* editor);
    ~TTimeMask() override;

    TfmTimeMask* Form() const { return FForm; }
    void OnPopup(TDropDownEdit& editor);
    void OnCloseup(TDropDownEdit& editor);

private:
    QPointer<TfmTimeMask> FForm;
    QString FShown; // the text the popup opened with
};

// The minutes popup as a grid cell's editor: the cell's edit value is the
// minutes; a confirmed change goes into the model, anything else leaves it.
class TMinutesDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};
