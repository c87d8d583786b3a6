#pragma once
// A picture kept as its file's bytes (an employee's photo): shown fitted
// into its box, with "Load..." and "Clear" buttons under it. The form that
// holds it says what the buttons do to its record; the picture file is
// chosen through the dialog service (ChoosePicture).

#include <QtCore/QByteArray>
#include <QtWidgets/QWidget>

class QLabel;
class QPushButton;

class TPictureEdit : public QWidget {
    Q_OBJECT
public:
    TPictureEdit(QWidget* parent, QSize box);

    // Shows the picture of the bytes; nothing or bytes that are no picture
    // leave the box empty.
    void SetPicture(const QByteArray& bytes);
    bool HasPicture() const { return FHasPicture; }
    // The buttons follow whether the record is being edited.
    void SetEditable(bool editable);
    QPushButton* LoadButton() const { return FLoad; }
    QPushButton* ClearButton() const { return FClear; }
    QLabel* Box() const { return FBox; }

    // The bytes of a picture file the user chooses through the dialog
    // service; empty when he chose none. A file that cannot be read or holds
    // no picture this program reads is refused (EUserError).
    static QByteArray ChoosePicture(const QString& caption);
    static QByteArray ReadPicture(const QString& fileName);

signals:
    void LoadClicked();
    void ClearClicked();

private:
    QLabel* FBox;
    QPushButton* FLoad;
    QPushButton* FClear;
    bool FHasPicture = false;
};
