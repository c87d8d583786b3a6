/*
 * Shows a picture scaled to a fixed box and reads picture files after checking that they decode.
 * The buttons change nothing here; their clicks go out as signals for the owner to act on. The
 * original bytes are not kept, so the owner must hold them. Call SetEditable after SetPicture,
 * because the Clear button depends on whether a picture is present.
 */
#include "Picture.Edit.h"

#include <QtCore/QFile>
#include <QtGui/QPixmap>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "Dialog.Service.h"
#include "UI.Icons.h"
#include "UI.ResStr.h"

TPictureEdit::TPictureEdit(QWidget* parent, QSize box)
    : QWidget(parent)
    , FBox(new QLabel(this))
    , FLoad(new QPushButton(TUIIcons::ThemeIcon(QStringLiteral("File.Open")), QStringLiteral("Load..."), this))
    , FClear(new QPushButton(TUIIcons::ThemeIcon(QStringLiteral("Edit.Clear")), QStringLiteral("Clear"), this))
{
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    FBox->setObjectName(QStringLiteral("imPicture"));
    FBox->setFixedSize(box);
    FBox->setAlignment(Qt::AlignCenter);
    FBox->setFrameShape(QFrame::StyledPanel);
    v->addWidget(FBox);
    auto* buttons = new QHBoxLayout();
    FLoad->setObjectName(QStringLiteral("btnPictureLoad"));
    FClear->setObjectName(QStringLiteral("btnPictureClear"));
    buttons->addWidget(FLoad);
    buttons->addWidget(FClear);
    buttons->addStretch(1);
    v->addLayout(buttons);
    v->addStretch(1);
    connect(FLoad, &QPushButton::clicked, this, &TPictureEdit::LoadClicked);
    connect(FClear, &QPushButton::clicked, this, &TPictureEdit::ClearClicked);
}

void TPictureEdit::SetPicture(const QByteArray& bytes)
{
    QPixmap picture;
    if (!bytes.isEmpty())
        picture.loadFromData(bytes);
    FHasPicture = !picture.isNull();
    // Keeps the proportions, so 400 x 200 in a box of 100 x 100 becomes 100 x 50; smaller pictures
    // are enlarged. An empty pixmap removes the picture shown before.
    FBox->setPixmap(picture.isNull() ? QPixmap() : picture.scaled(FBox->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TPictureEdit::SetEditable(bool editable)
{
    FLoad->setEnabled(editable);
    FClear->setEnabled(editable && FHasPicture);
}

QByteArray TPictureEdit::ReadPicture(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        RaiseResString(rc_PictureNotReadable, { fileName });
    const QByteArray bytes = file.readAll();
    // Decoded only as a check: the caller gets the file's own bytes, neither scaled nor encoded
    // again.
    QPixmap check;
    if (bytes.isEmpty() || !check.loadFromData(bytes))
        RaiseResString(rc_PictureNotAPicture, { fileName });
    return bytes;
}

QByteArray TPictureEdit::ChoosePicture(const QString& caption)
{
    const QString file = TDialogs::Current()->ChooseFile(caption, QStringLiteral("Pictures (*.png *.jpg *.jpeg *.bmp *.gif)"), false);
    // Empty can only mean that nothing was chosen, since ReadPicture refuses an empty file.
    return file.isEmpty() ? QByteArray() : ReadPicture(file);
}
