#pragma once
// Where a long operation reports what it is doing: a caption when it starts,
// a text per step, an end. The GUI hands in a sink that shows a progress
// dialog on its own thread; everywhere else the null sink, and tests the
// collecting one.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class IProgressSink {
public:
    virtual ~IProgressSink() = default;
    virtual void Begin(const QString& caption) = 0;
    virtual void SetText(const QString& text) = 0;
    virtual void End() = 0;
    // How far the operation is, where it knows (done of total); a sink
    // without a bar of its own ignores it.
    virtual void SetPosition(qint64 done, qint64 total)
    {
        (void)done;
        (void)total;
    }
};

class TNullProgressSink final : public IProgressSink {
public:
    void Begin(const QString&) override {}
    void SetText(const QString&) override {}
    void End() override {}
};

// Keeps every caption and text in the order they came.
class TProgressTextSink final : public IProgressSink {
public:
    void Begin(const QString& caption) override
    {
        Captions << caption;
        FOpen = true;
    }
    void SetText(const QString& text) override { Texts << text; }
    void End() override { FOpen = false; }
    void SetPosition(qint64 done, qint64 total) override { Positions.emplace_back(done, total); }
    bool IsOpen() const { return FOpen; }

    QStringList Captions;
    QStringList Texts;
    std::vector<std::pair<qint64, qint64>> Positions;

private:
    bool FOpen = false;
};

// Begins on construction and ends on leaving the scope, a raise included.
class TProgressScope {
public:
    TProgressScope(IProgressSink& aSink, const QString& aCaption) : FSink(aSink) { FSink.Begin(aCaption); }
    ~TProgressScope() { FSink.End(); }
    TProgressScope(const TProgressScope&) = delete;
    TProgressScope& operator=(const TProgressScope&) = delete;

private:
    IProgressSink& FSink;
};

// Where an operation of the data tier that runs on the GUI thread over many
// records (a business object rebuilding a calendar per employee) reports:
// the progress window once the screens' framework is loaded (fw_ui installs
// its factory), else the null sink. The tier asks here, never for a window.
class TProgressSinks {
public:
    using TFactory = std::function<std::shared_ptr<IProgressSink>()>;
    static std::shared_ptr<IProgressSink> New();
    // Installs a factory (none: the null sink); answers the one it replaces.
    static TFactory SetFactory(TFactory factory);
};
