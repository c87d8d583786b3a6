#pragma once
// The approval grid of the cloud pages: items awaiting a manager's decision
// (leave applications, pending claims) in a grid whose status column holds
// the buttons of the row's status (approve and reject on a pending row, the
// undo of the decision on an approved or rejected one), whose reject reason
// may be typed on rejected rows only, and whose rows take the colours of
// their decision.
//
// Approve and reject clear the reject reason; an undo gives the row back
// the status the page reports it was loaded with (pending when the page
// reports none) and keeps the reason. Which buttons a row shows is the
// page's choice (ButtonsOf); the controller wires them and tells the page
// after each decision written into the row (OnPosted).

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtGui/QColor>
#include <functional>

#include "Grid.Editors.h"
#include "Grid.Model.h"

class TGridView;

// A dataset model whose cells may be editable row by row.
class TApprovalGridModel : public TDataSetGridModel {
    Q_OBJECT
public:
    using TDataSetGridModel::TDataSetGridModel;
    void SetCellEditable(std::function<bool(int sourceRow, int column)> editable) { FEditable = std::move(editable); }
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::function<bool(int, int)> FEditable;
};

enum class TApprovalButtons {
    None,
    Pending,   // "Approve" and "Reject"
    Unapprove, // the undo of an approval
    Unreject,  // the undo of a rejection
    Apply,     // "Apply Update", while the row's reject reason is typed
};

class TApproval_Controller : public QObject {
    Q_OBJECT
public:
    struct TOptions {
        int StatusPending = 0;
        int StatusApprove = 1;
        int StatusReject = 2;
        QColor ColorApprove;
        QColor ColorReject;
        QColor ColorTextFocused;
        // The image names of the undo buttons.
        QString UnapproveImage = QStringLiteral("Cloud.Master.Unapproved");
        QString UnrejectImage = QStringLiteral("Cloud.Master.Unreject");
        // The column the buttons sit in, when not the status column (a
        // status kept in a hidden column).
        QString ButtonField;
        // The image of "Apply Update" on a row whose reject reason is being
        // typed (the column's editor being ReasonEditor); empty: the row
        // keeps its buttons and the reason is kept when the editor closes.
        QString ApplyImage;
    };

    TApproval_Controller(QObject* owner, TGridView* view, TApprovalGridModel* model, QString rejectReasonField, QString statusField, TOptions options);

    TApproval_Controller& SetOnGetOStatus(std::function<int(int sourceRow)> v) { FOnGetOStatus = std::move(v); return *this; }
    TApproval_Controller& SetButtonsOf(std::function<TApprovalButtons(int sourceRow)> v) { FButtonsOf = std::move(v); return *this; }
    TApproval_Controller& SetOnPosted(std::function<void(int sourceRow)> v) { FOnPosted = std::move(v); return *this; }

    // The buttons' actions on a source row.
    void Approve(int sourceRow);
    void Reject(int sourceRow);
    void Undo(int sourceRow);
    // The reject reason column's editor: while it is open on a row, that
    // row's buttons give way to "Apply Update" (with ApplyImage set).
    IGridEditorFactoryPtr ReasonEditor();
    // Keeps the reason typed in the open editor and closes it. An editor
    // that ends with the reason changed, this way or its own (Enter,
    // leaving the cell), posts the row (OnPosted).
    void ApplyUpdate();
    int EditingRow() const { return FEditor ? FEditingRow : -1; }
    // Places the buttons of every shown row (after the rows changed).
    void RefreshButtons();
    // The buttons a row shows by its status: the page's choice, else
    // pending, unapprove and unreject by the three statuses.
    TApprovalButtons ButtonsOf(int sourceRow) const;
    bool RejectReasonEditable(int sourceRow) const;
    int Status(int sourceRow) const;
    const TOptions& Options() const { return FOptions; }

private:
    void Decide(int sourceRow, int status, bool clearReason);
    void EditorOpened(QAbstractItemDelegate* delegate, QWidget* editor, int sourceRow);
    friend class TApprovalReasonDelegate;
    QPointer<QWidget> FEditor;
    QPointer<QAbstractItemDelegate> FEditorDelegate;
    int FEditingRow = -1;
    TGridView* FView;
    TApprovalGridModel* FModel;
    QString FRejectReasonField;
    QString FStatusField;
    TOptions FOptions;
    std::function<int(int)> FOnGetOStatus;
    std::function<TApprovalButtons(int)> FButtonsOf;
    std::function<void(int)> FOnPosted;
};
