/*
 * Turns a message into an entry, prints it to stderr while the console is on, then hands it to the
 * added sinks in the order they were added. The sink list, the id counter and the console switch
 * sit in one table shared by the whole process. A LogCapture is a sink tied to an object's
 * lifetime: it registers on construction and unregisters on destruction.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace engine {
namespace {

struct SinkTable {
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextId = 1;
    bool console = true;
};

// Built on first use, so static objects in other files can log during their own construction.
SinkTable& Sinks() {
    static SinkTable table;
    return table;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

}  // namespace

namespace Log {

void Write(LogLevel level, std::string_view message, const Object* context) {
    // A component speaks for its object.
    if (auto* component = dynamic_cast<const Component*>(context); component && component->gameObject())
        context = component->gameObject();
    // The entry owns copies of the text and the name, so a sink's copy of it stays valid after the
    // caller's view or object is gone.
    LogEntry entry{level, std::string(message), context ? context->name() : std::string()};
    SinkTable& table = Sinks();
    if (table.console) {
        if (entry.context.empty())
            std::fprintf(stderr, "[%s] %s\n", LevelName(level), entry.message.c_str());
        else
            std::fprintf(stderr, "[%s] %s (%s)\n", LevelName(level), entry.message.c_str(),
                         entry.context.c_str());
    }
    // A sink may add or remove sinks; work on a copy.
    auto snapshot = table.sinks;
    // A sink removed by an earlier one during this pass still gets this entry; one added now
    // starts with the next.
    for (auto& [id, sink] : snapshot) sink(entry);
}

void Info(std::string_view message, const Object* context) {
    Write(LogLevel::Info, message, context);
}
void Warning(std::string_view message, const Object* context) {
    Write(LogLevel::Warning, message, context);
}
void Error(std::string_view message, const Object* context) {
    Write(LogLevel::Error, message, context);
}

int AddSink(Sink sink) {
    SinkTable& table = Sinks();
    // Ids are not handed out again, so removing the same id twice does nothing the second time.
    int id = table.nextId++;
    table.sinks.emplace_back(id, std::move(sink));
    return id;
}

void RemoveSink(int id) {
    auto& sinks = Sinks().sinks;
    sinks.erase(std::remove_if(sinks.begin(), sinks.end(), [id](const auto& s) { return s.first == id; }),
                sinks.end());
}

void SetConsoleEnabled(bool enabled) {
    Sinks().console = enabled;
}

}  // namespace Log

// The sink keeps a pointer to this object, so the destructor must remove it before entries_ goes.
LogCapture::LogCapture() : sinkId_(Log::AddSink([this](const LogEntry& e) { entries_.push_back(e); })) {}
LogCapture::~LogCapture() {
    Log::RemoveSink(sinkId_);
}

bool LogCapture::Contains(std::string_view text) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const LogEntry& e) { return e.message.find(text) != std::string::npos; });
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        return e.level == level && e.message.find(text) != std::string::npos;
    });
}

int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.level == level; }));
}

}  // namespace engine
