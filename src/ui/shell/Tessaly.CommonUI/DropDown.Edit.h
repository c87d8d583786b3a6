#pragma once
// A text editor with a drop-down button whose popup is a form of the
// caller's: opening the drop-down runs the popup handler (which loads the
// form from the editor's value), closing it runs the close-up handler with
// how the popup was closed (confirmed, cancelled, or clicked away). The
// popup never changes the editor's value by itself; the close-up handler
// does, and PostValue then tells the editor's data.

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <functional>

class QFrame;
class QLineEdit;
class QToolButton;

enum class TPopupResult { None, OK, Cancel };

class TDropDownEdit : public QWidget {
    Q_OBJECT
public:
    using THandler = std::function<void(TDropDownEdit&)>;

    explicit TDropDownEdit(QWidget* parent = nullptr);

    QString Value() const;
    void SetValue(const QString& value);
    QLineEdit* Editor() const { return FEdit; }

    // The form shown in the drop-down (the editor takes it), at least at the
    // given size; not resizable by the user.
    void SetPopupControl(QWidget* form, QSize minimum);
    QWidget* PopupControl() const { return FForm; }
    bool HasPopupHandler() const { return bool(FOnPopup); }
    bool HasCloseUpHandler() const { return bool(FOnCloseUp); }
    void SetOnPopup(THandler handler) { FOnPopup = std::move(handler); }
    void SetOnCloseUp(THandler handler) { FOnCloseUp = std::move(handler); }

    void DropDown();
    // Closes the popup with that result (what the popup form's keys call).
    void CloseUp(TPopupResult result);
    bool IsDroppedDown() const;
    // How the last popup was closed.
    TPopupResult PopupResult() const { return FResult; }
    // Hands the editor's value to its data (a grid cell, a bound field).
    void PostValue();

    // The drop-down editor a popup form is shown in, or nothing.
    static TDropDownEdit* OwnerOf(const QWidget* form);

signals:
    void ValuePosted(const QString& value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* FEdit;
    QToolButton* FButton;
    QFrame* FPopup;
    QPointer<QWidget> FForm;
    THandler FOnPopup, FOnCloseUp;
    TPopupResult FResult = TPopupResult::None;
    bool FClosing = false;
};
