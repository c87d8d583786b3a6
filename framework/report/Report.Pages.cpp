#include "Report.Pages.h"

#include <QtCore/QFileInfo>
#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

#include "Errors.h"
#include "Export.Save.h"
#include "Report.Batches.h"

TReportRunPages::TReportRunPages(const TReportTemplate& aTemplate, IDataProcessorPtr processor)
    : FTemplate(aTemplate)
    , FProcessor(std::move(processor))
    , FRenderer(FTemplate, FProcessor->GetDataItems())
{
}

int TReportRunPages::Print(QPagedPaintDevice& device)
{
    if (Count() == 0)
        throw EUserError(EmptyText());
    return FRenderer.Print(device);
}

QString TReportRunPages::WritePdf(const QString& path)
{
    if (Count() == 0)
        throw EUserError(EmptyText());
    const QFileInfo file(path);
    return SaveExportFile(file.absolutePath(), file.fileName(), FRenderer.PdfBytes());
}

namespace {
// The blocks a preview by batches holds, the one shown last first: that one,
// the next one in the direction of reading and the two before them.
constexpr size_t kReportPreviewBlocksHeld = 4;

// A block of employees run, laid out, its pages counted: one of the
// blocks the pages are counted by (Index), or the employee alone of a page
// asked for in a block not held (Index -1).
struct TReportPreviewBlock {
    int Index = 0;
    int From = 0, To = 0;
    IDataProcessorPtr Processor;
    std::unique_ptr<TReportRenderer> Renderer;
    // Of each employee of the block: his pages, and the first of them
    // among the block's (-1 where he has none).
    std::vector<int> Pages, First;
    // The screens' thread is drawing one of its pages: let go only after.
    int Pins = 0;
};
} // namespace

// What the screens' thread and the preview's own share, under Mutex, and
// what the preview's thread alone touches (its connection). The blocks held
// are the preview's thread's but for the screens' thread drawing a page of
// one of them, pinned meanwhile: a block let go is retired and goes on the
// preview's thread once no page of it is being drawn.
struct TReportBatchPages::TState {
    TReportTemplate Template;
    std::function<IDataProcessorPtr()> NewProcessor;
    IDataProcessorBrokerPtr Broker;
    std::function<IDataProcessorBrokerPtr()> NewBroker;
    int Block = kReportPreviewBlock;
    // Read by both threads, written before the preview's starts (but for
    // its run, which the screens' thread alone holds).
    TReportBatchOrder Order;

    std::mutex Mutex;
    std::condition_variable Wake, Done;
    bool Stop = false;
    // Each employee's pages (-1: not counted yet); the first page of each
    // employee up to the first not counted (Counted of them).
    std::vector<int> PagesOf;
    std::vector<int> StartOf { 0 };
    int CountedEmployees = 0;
    // Why the count stopped short.
    QString CountError;
    // The page asked for (counted back from the last where FromEnd) and
    // its answer, with the last pages the end holds.
    int AskedPage = -1, AskedDpi = 96;
    bool AskedFromEnd = false;
    uint64_t Asked = 0, Answered = 0;
    QImage Answer;
    int AnswerEndPages = 0;
    QString AnswerError;
    // The page asked for last, and whether the clerk reads backwards.
    int LastPage = 0;
    int Direction = 1;
    std::thread Thread;

    // The blocks held (Mutex), and those let go; the last block, run ahead
    // of the count for the last pages (the preview's thread alone).
    std::vector<std::unique_ptr<TReportPreviewBlock>> Held, Retired;
    std::unique_ptr<TReportPreviewBlock> End;
    // The preview's thread alone: its connection, and the lines the pages
    // it draws are made of, laid out once for every block; the screens'
    // thread draws with lines of its own.
    IDataProcessorBrokerPtr Own;
    std::shared_ptr<TReportTextLines> Lines = std::make_shared<TReportTextLines>();
    std::shared_ptr<TReportTextLines> ScreenLines = std::make_shared<TReportTextLines>();

    // Asks the preview's thread for the page (counted back from the last
    // where fromEnd) and waits for its answer (Mutex held in lock).
    QImage AskPage(std::unique_lock<std::mutex>& lock, int page, int dpi, bool fromEnd)
    {
        AskedPage = page;
        AskedDpi = dpi;
        AskedFromEnd = fromEnd;
        const uint64_t asked = ++Asked;
        Wake.notify_all();
        Done.wait(lock, [&] { return Answered >= asked || Stop; });
        if (Answered < asked)
            throw EUserError(CountError);
        if (!AnswerError.isEmpty())
            throw EUserError(AnswerError);
        return Answer;
    }

    int Employees() const { return int(Order.Codes.size()); }
    int Blocks() const { return (Employees() + Block - 1) / Block; }
    int Known() const { return StartOf[size_t(CountedEmployees)]; }
    bool Counted() const { return CountedEmployees == Employees(); }
    // The employee a known page is of (Mutex held).
    int EmployeeOf(int page) const
    {
        const auto end = StartOf.begin() + CountedEmployees + 1;
        return int(std::upper_bound(StartOf.begin(), end, page) - StartOf.begin()) - 1;
    }
    // The blocks worth holding (Mutex held): the last page's, and the next
    // one in the direction of reading.
    std::pair<int, int> Wanted() const
    {
        if (LastPage >= Known())
            return { -1, -1 };
        const int shown = EmployeeOf(LastPage) / Block;
        const int next = shown + Direction;
        return { shown, next >= 0 && next < Blocks() ? next : -1 };
    }
    // The held block of an employee, made the last used (Mutex held).
    TReportPreviewBlock* HeldBlock(int employee)
    {
        for (size_t i = 0; i < Held.size(); ++i)
            if (Held[i]->From <= employee && employee < Held[i]->To) {
                std::rotate(Held.begin(), Held.begin() + ptrdiff_t(i), Held.begin() + ptrdiff_t(i) + 1);
                return Held.front().get();
            }
        return nullptr;
    }
    // Holds a block, the one used least long ago retired (Mutex held).
    void Keep(std::unique_ptr<TReportPreviewBlock> block)
    {
        Held.insert(Held.begin(), std::move(block));
        if (Held.size() > kReportPreviewBlocksHeld) {
            Retired.push_back(std::move(Held.back()));
            Held.pop_back();
        }
    }
    // The retired blocks no page is being drawn of, taken out (Mutex held)
    // to go on the preview's thread.
    std::vector<std::unique_ptr<TReportPreviewBlock>> Unpinned()
    {
        std::vector<std::unique_ptr<TReportPreviewBlock>> gone;
        for (auto it = Retired.begin(); it != Retired.end();)
            if ((*it)->Pins == 0) {
                gone.push_back(std::move(*it));
                it = Retired.erase(it);
            } else
                ++it;
        return gone;
    }
    // The page drawn from the block holding it, where one is held and its
    // place known (Mutex held on entry and on return, let go meanwhile);
    // lines are the drawing thread's. False where no block holds it.
    bool DrawHeld(std::unique_lock<std::mutex>& lock, int page, int dpi, const std::shared_ptr<TReportTextLines>& lines, QImage& image);

    // Runs block index, or the employee alone (index -1), and lays it out
    // (the preview's thread, Mutex not held); its counts replace those known
    // of its employees.
    std::unique_ptr<TReportPreviewBlock> Run(int index, int employee = -1);
    // Each employee's first page again from the first whose count changed
    // (Mutex held).
    void Recount(int from);
    // The page asked for, its block run where it is not held (the
    // preview's thread, Mutex not held).
    QImage Draw(int page, int dpi);
    // A page counted back from the last, from the last block run on its
    // own while the pages are counted, else from its place (the preview's
    // thread, Mutex not held); endPages: how many pages the end holds.
    QImage DrawEnd(int fromEnd, int dpi, int& endPages);
    // The last block run ahead of the count, held as the count's own once
    // every page is counted (Mutex held).
    void KeepEnd()
    {
        if (End && Counted())
            Keep(std::move(End));
    }
    // Runs what is worth running before the clerk asks: the next block in
    // the direction he reads, else the next block to count. False where
    // there is none (Mutex held on entry and on return).
    bool Prepare(std::unique_lock<std::mutex>& lock);
    void Work();
};

std::unique_ptr<TReportPreviewBlock> TReportBatchPages::TState::Run(int index, int employee)
{
    if (!Own)
        Own = NewBroker();
    auto block = std::make_unique<TReportPreviewBlock>();
    block->Index = index;
    const int from = index >= 0 ? index * Block : employee, to = index >= 0 ? std::min(Employees(), from + Block) : employee + 1;
    block->From = from;
    block->To = to;
    std::vector<int> rows, places;
    block->Processor = ReportBatchRun(NewProcessor, Own, Template, Order, from, to, rows, &places);
    block->Pages.assign(size_t(to - from), 0);
    block->First.assign(size_t(to - from), -1);
    if (!rows.empty()) {
        block->Renderer = std::make_unique<TReportRenderer>(Template, block->Processor->GetDataItems());
        block->Renderer->SetRows(std::move(rows));
        block->Renderer->ShareTextLines(Lines);
        const int pages = block->Renderer->PageCount();
        for (int q = 0; q < pages; ++q) {
            const size_t at = size_t(places[size_t(block->Renderer->PageRow(q))] - from);
            if (block->First[at] < 0)
                block->First[at] = q;
            ++block->Pages[at];
        }
    }
    std::lock_guard guard(Mutex);
    int changed = -1;
    for (int e = from; e < to; ++e)
        if (PagesOf[size_t(e)] != block->Pages[size_t(e - from)]) {
            PagesOf[size_t(e)] = block->Pages[size_t(e - from)];
            if (changed < 0)
                changed = e;
        }
    if (changed >= 0)
        Recount(changed);
    Done.notify_all();
    return block;
}

void TReportBatchPages::TState::Recount(int from)
{
    if (from < CountedEmployees) {
        CountedEmployees = from;
        StartOf.resize(size_t(from) + 1);
    }
    while (CountedEmployees < Employees() && PagesOf[size_t(CountedEmployees)] >= 0) {
        StartOf.push_back(StartOf.back() + PagesOf[size_t(CountedEmployees)]);
        ++CountedEmployees;
    }
}

QImage TReportBatchPages::TState::Draw(int page, int dpi)
{
    std::unique_lock lock(Mutex);
    // A page past those counted: the count goes on to it first.
    while (page >= Known() && !Counted() && !Stop) {
        const int next = CountedEmployees / Block;
        lock.unlock();
        std::unique_ptr<TReportPreviewBlock> block = Run(next);
        lock.lock();
        if (Wanted().first == next || page < Known())
            Keep(std::move(block));
    }
    if (page < 0 || page >= Known())
        return QImage();
    KeepEnd();
    QImage image;
    if (DrawHeld(lock, page, dpi, Lines, image))
        return image;
    // A page far from those held: its employee's run alone draws it; his
    // block follows while the clerk reads (Prepare).
    const int employee = EmployeeOf(page);
    lock.unlock();
    std::unique_ptr<TReportPreviewBlock> block = Run(-1, employee);
    lock.lock();
    Keep(std::move(block));
    DrawHeld(lock, page, dpi, Lines, image);
    return image;
}

QImage TReportBatchPages::TState::DrawEnd(int fromEnd, int dpi, int& endPages)
{
    std::unique_lock lock(Mutex);
    if (Counted()) {
        KeepEnd();
        endPages = Known();
        const int page = Known() - 1 - fromEnd;
        lock.unlock();
        return Draw(page, dpi);
    }
    if (!End) {
        // Its counts stand for the count when it reaches the block.
        lock.unlock();
        std::unique_ptr<TReportPreviewBlock> end = Run(Blocks() - 1);
        lock.lock();
        End = std::move(end);
    }
    endPages = End->Renderer ? End->Renderer->PageCount() : 0;
    if (fromEnd < 0 || fromEnd >= endPages)
        return QImage();
    const bool counted = Counted();
    const int before = counted ? StartOf[size_t(End->From)] : kReportPagesNotCounted;
    lock.unlock();
    End->Renderer->ShareTextLines(Lines);
    End->Renderer->SetPagesBefore(before);
    return End->Renderer->PageImage(endPages - 1 - fromEnd, dpi);
}

bool TReportBatchPages::TState::DrawHeld(std::unique_lock<std::mutex>& lock, int page, int dpi, const std::shared_ptr<TReportTextLines>& lines, QImage& image)
{
    if (page < 0 || page >= Known())
        return false;
    const int employee = EmployeeOf(page), within = page - StartOf[size_t(employee)];
    TReportPreviewBlock* block = HeldBlock(employee);
    if (!block)
        return false;
    // The block's pages numbered on from those of the employees before it.
    const int before = StartOf[size_t(block->From)];
    const size_t at = size_t(employee - block->From);
    // The block's own lay-out says where his pages are (a run of a moment
    // ago may have found fewer).
    image = QImage();
    if (!block->Renderer || block->First[at] < 0 || within >= block->Pages[at])
        return true;
    ++block->Pins;
    lock.unlock();
    try {
        block->Renderer->ShareTextLines(lines);
        block->Renderer->SetPagesBefore(before);
        image = block->Renderer->PageImage(block->First[at] + within, dpi);
    } catch (...) {
        lock.lock();
        --block->Pins;
        throw;
    }
    lock.lock();
    --block->Pins;
    if (!Retired.empty())
        Wake.notify_all();
    return true;
}

bool TReportBatchPages::TState::Prepare(std::unique_lock<std::mutex>& lock)
{
    if (!CountError.isEmpty())
        return false;
    const auto [shown, next] = Wanted();
    int run = -1;
    for (const int wanted : { shown, next })
        if (run < 0 && wanted >= 0 && std::none_of(Held.begin(), Held.end(), [wanted](const auto& b) { return b->Index == wanted; }))
            run = wanted;
    const bool counting = run < 0;
    if (counting) {
        if (Counted())
            return false;
        run = CountedEmployees / Block;
    }
    lock.unlock();
    std::unique_ptr<TReportPreviewBlock> block;
    QString error;
    try {
        block = Run(run);
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    }
    lock.lock();
    if (!error.isEmpty()) {
        // Counted no further; a page of the block, asked for, says why.
        CountError = error;
        Done.notify_all();
        return true;
    }
    const auto [nowShown, nowNext] = Wanted();
    if (!counting || run == nowShown || run == nowNext)
        Keep(std::move(block));
    return true;
}

void TReportBatchPages::TState::Work()
{
    std::unique_lock lock(Mutex);
    while (!Stop) {
        if (std::vector<std::unique_ptr<TReportPreviewBlock>> gone = Unpinned(); !gone.empty()) {
            // A processor lets its tables go through this thread's
            // connection, not holding the others up.
            lock.unlock();
            gone.clear();
            lock.lock();
            continue;
        }
        if (Asked != Answered) {
            const uint64_t asked = Asked;
            const int page = AskedPage, dpi = AskedDpi;
            const bool fromEnd = AskedFromEnd;
            lock.unlock();
            QImage image;
            int endPages = 0;
            QString error;
            try {
                image = fromEnd ? DrawEnd(page, dpi, endPages) : Draw(page, dpi);
            } catch (const std::exception& e) {
                error = QString::fromUtf8(e.what());
            }
            lock.lock();
            Answer = image;
            AnswerEndPages = endPages;
            AnswerError = error;
            Answered = asked;
            Done.notify_all();
            continue;
        }
        if (!Prepare(lock))
            Wake.wait(lock, [this] {
                return Stop || Asked != Answered || std::any_of(Retired.begin(), Retired.end(), [](const auto& b) { return b->Pins == 0; });
            });
    }
    // What this thread made goes on this thread, its connection last (the
    // screens' thread draws nothing more: the pages are going).
    std::vector<std::unique_ptr<TReportPreviewBlock>> held = std::move(Held), retired = std::move(Retired);
    std::unique_ptr<TReportPreviewBlock> end = std::move(End);
    lock.unlock();
    held.clear();
    retired.clear();
    end.reset();
    Lines.reset();
    Own.reset();
}

TReportBatchPages::TReportBatchPages(const TReportTemplate& aTemplate, std::function<IDataProcessorPtr()> newProcessor, IDataProcessorBrokerPtr broker,
    std::function<IDataProcessorBrokerPtr()> newBroker, int block)
    : F(std::make_shared<TState>())
{
    TESSALY_ASSERT(block > 0, "A block holds at least one employee");
    F->Template = aTemplate;
    F->NewProcessor = std::move(newProcessor);
    F->Broker = std::move(broker);
    F->NewBroker = std::move(newBroker);
    F->Block = block;
    F->Order = ReportBatchOrder(F->NewProcessor, F->Broker, F->Template);
    F->PagesOf.assign(size_t(F->Employees()), -1);
    if (F->Employees() > 0)
        F->Thread = std::thread([state = F] {
            try {
                state->Work();
            } catch (...) {
                // Nothing of its own left to tell: the screens' thread
                // waits no longer.
                std::lock_guard guard(state->Mutex);
                state->Stop = true;
                state->CountError = QStringLiteral("The preview stopped reading the report");
                state->Done.notify_all();
            }
        });
}

TReportBatchPages::~TReportBatchPages()
{
    {
        std::lock_guard guard(F->Mutex);
        F->Stop = true;
    }
    F->Wake.notify_all();
    if (F->Thread.joinable())
        F->Thread.join();
}

IDataProcessorPtr TReportBatchPages::TakeOrderRun()
{
    return std::exchange(F->Order.Processor, nullptr);
}

int TReportBatchPages::Known()
{
    std::lock_guard guard(F->Mutex);
    return F->Known();
}

bool TReportBatchPages::Counted()
{
    std::lock_guard guard(F->Mutex);
    return F->Counted();
}

int TReportBatchPages::Count()
{
    std::unique_lock lock(F->Mutex);
    F->Done.wait(lock, [this] { return F->Counted() || F->Stop || !F->CountError.isEmpty(); });
    if (!F->Counted())
        throw EUserError(F->CountError.isEmpty() ? QStringLiteral("The pages were not counted") : F->CountError);
    return F->Known();
}

QImage TReportBatchPages::Image(int page, int dpi)
{
    if (F->Employees() == 0 || page < 0)
        return QImage();
    std::unique_lock lock(F->Mutex);
    if (F->Stop)
        throw EUserError(F->CountError);
    F->Direction = page >= F->LastPage ? 1 : -1;
    F->LastPage = page;
    // A page of a block held is drawn here, as the page of a run held
    // whole is; the preview's thread runs the next block meanwhile.
    F->Wake.notify_all();
    QImage held;
    if (F->DrawHeld(lock, page, dpi, F->ScreenLines, held))
        return held;
    return F->AskPage(lock, page, dpi, false);
}

QImage TReportBatchPages::EndImage(int fromEnd, int dpi, int& endPages)
{
    endPages = 0;
    if (F->Employees() == 0 || fromEnd < 0)
        return QImage();
    std::unique_lock lock(F->Mutex);
    if (F->Stop)
        throw EUserError(F->CountError);
    QImage image = F->AskPage(lock, fromEnd, dpi, true);
    endPages = F->AnswerEndPages;
    return image;
}

QString TReportBatchPages::EmptyText()
{
    return F->Order.Empty;
}

int TReportBatchPages::Print(QPagedPaintDevice& device)
{
    return PrintReportByBatches(F->NewProcessor, F->Broker, F->Template, device);
}

QString TReportBatchPages::WritePdf(const QString& path)
{
    WriteReportPdfByBatches(F->NewProcessor, F->Broker, F->Template, path);
    return path;
}
