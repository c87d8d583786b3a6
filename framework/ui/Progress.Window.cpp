#include "Progress.Window.h"

#include <QtCore/QPointer>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QApplication>
#include <QtWidgets/QProgressDialog>
#include <algorithm>

namespace {
TProgressWindows::TFactory& ProgressWindowFactory()
{
    static TProgressWindows::TFactory factory;
    return factory;
}

// A bar under the step's text, busy until the operation tells how far it
// is; the events run between steps so the text is seen.
class TProgressWindowSink final : public IProgressSink {
public:
    explicit TProgressWindowSink(QWidget* owner) : FOwner(owner) {}
    ~TProgressWindowSink() override { delete FDialog.data(); }
    void Begin(const QString& caption) override
    {
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            return;
        if (!FDialog) {
            FDialog = new QProgressDialog(FOwner);
            FDialog->setObjectName(QStringLiteral("ProgressWindow"));
            FDialog->setCancelButton(nullptr);
            // The window ends with the operation, not with its bar full.
            FDialog->setAutoReset(false);
            FDialog->setAutoClose(false);
            FDialog->setRange(0, 0);
            FDialog->setMinimumDuration(0);
            FDialog->setWindowModality(Qt::ApplicationModal);
            FDialog->setMinimumWidth(420);
        }
        FDialog->setWindowTitle(caption);
        FDialog->setRange(0, 0);
        FDialog->show();
        QApplication::processEvents();
    }
    void SetText(const QString& text) override
    {
        if (!FDialog)
            return;
        FDialog->setLabelText(text);
        QApplication::processEvents();
    }
    void End() override
    {
        if (FDialog)
            FDialog->hide();
    }
    void SetPosition(qint64 done, qint64 total) override
    {
        if (!FDialog || total <= 0)
            return;
        // In thousandths: the bar's range is an int.
        FDialog->setRange(0, 1000);
        FDialog->setValue(int(std::clamp<qint64>(done * 1000 / total, 0, 1000)));
        QApplication::processEvents();
    }

private:
    QWidget* FOwner;
    QPointer<QProgressDialog> FDialog;
};
} // namespace

std::shared_ptr<IProgressSink> TProgressWindows::New(QWidget* owner)
{
    if (const TFactory& factory = ProgressWindowFactory())
        return factory();
    return std::make_shared<TProgressWindowSink>(owner);
}

TProgressWindows::TFactory TProgressWindows::SetFactory(TFactory factory)
{
    return std::exchange(ProgressWindowFactory(), std::move(factory));
}

namespace {
// The data tier's long operations show the window wherever the screens are.
[[maybe_unused]] const bool kProgressWindowsInstalled = (TProgressSinks::SetFactory([] { return TProgressWindows::New(); }), true);
} // namespace
