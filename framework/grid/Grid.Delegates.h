#pragma once
// The plain editors of grid cells, registered under the kGridEditor_ names
// while the grid library is loaded: exact numbers typed as text, dates with
// a calendar, check boxes, image combos and check combos over the bits of a
// whole number. Each writes back only what the user changed: a value opened
// and confirmed as it was is left exactly as it was (an amount with more
// decimals than its edit format shows is never cut to what was shown).

#include <QtWidgets/QStyledItemDelegate>

#include "Grid.Column.h"

// Amounts and decimals typed as text. The editor shows the value in the
// column's edit format (its display format's first section, without
// thousands separators) when that shows it exactly, else the exact value;
// the model reads the text back exactly.
class TGridDelegate_Number : public QStyledItemDelegate {
    Q_OBJECT
public:
    TGridDelegate_Number(const TGridColumn& column, QObject* parent);
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    // The text the editor opens with.
    static QString EditorText(const QModelIndex& index);
};

// Dates picked from a calendar or typed in the column's pattern; clearing
// the editor to its blank first day leaves no date. A date-time keeps its
// time of day.
class TGridDelegate_Date : public QStyledItemDelegate {
    Q_OBJECT
public:
    TGridDelegate_Date(const TGridColumn& column, QObject* parent);
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    QString FFormat;
};

// A check box in the middle of the cell, ticked by a click or the space
// bar; no editor.
class TGridDelegate_Check : public QStyledItemDelegate {
    Q_OBJECT
public:
    TGridDelegate_Check(const TGridColumn& column, QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const override { return nullptr; }

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option, const QModelIndex& index) override;
};

// One of the column's choices, shown with its image and text.
class TGridDelegate_ImageCombo : public QStyledItemDelegate {
    Q_OBJECT
public:
    TGridDelegate_ImageCombo(const TGridColumn& column, QObject* parent);
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    std::vector<TGridChoice> FChoices;
};

// Bits of a whole number ticked in a list that drops below the cell; bits
// no choice names are kept as they were.
class TGridDelegate_CheckCombo : public QStyledItemDelegate {
    Q_OBJECT
public:
    TGridDelegate_CheckCombo(const TGridColumn& column, QObject* parent);
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    std::vector<TGridChoice> FChoices;
};
