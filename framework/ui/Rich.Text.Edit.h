#pragma once
// A note with formatting: bold, italic and underline from a small tool bar
// over the text. Its value is the text itself while nothing in it is
// formatted (as a plain note was always kept), else the text as HTML; a
// value in HTML shows formatted, any other as plain text.
//
//   auto* note = new TRichTextEdit(page);
//   note->Bind(binder, "Note");   // written as the user types

#include <QtWidgets/QWidget>

class QTextEdit;
class QToolButton;
class TEntryFormBinder;

class TRichTextEdit : public QWidget {
    Q_OBJECT
public:
    explicit TRichTextEdit(QWidget* parent = nullptr);

    QString Value() const;
    void SetValue(const QString& value);
    QTextEdit* Editor() const { return FEditor; }
    // Toggles a format of the selection ("Bold", "Italic", "Underline").
    QToolButton* FormatButton(const QString& name) const;
    // Binds the note to a field of the binder's record.
    void Bind(TEntryFormBinder& binder, const QString& field);

signals:
    void Changed();

private:
    QTextEdit* FEditor;
    std::vector<std::pair<QString, QToolButton*>> FButtons;
};
