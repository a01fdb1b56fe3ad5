#include "StartupMessages.h"

#include "CommandLine.h"

#include <QCoreApplication>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace quorvel {

namespace {

struct THeldMessage {
    QtMsgType Type;
    std::string File, Function, Category;
    int Line;
    QString Text;
};

std::mutex HeldLock;
std::vector<THeldMessage> Held;
QtMessageHandler NormalHandler = nullptr;

// Hands the held messages to the normal handler, in order, and gives it back its place.
void ReleaseHeld() {
    qInstallMessageHandler(NormalHandler);
    for (const THeldMessage& message : Held) {
        const auto text = [](const std::string& held) {
            return held.empty() ? nullptr : held.c_str();
        };
        const QMessageLogContext context(text(message.File), message.Line, text(message.Function),
                                         text(message.Category));
        NormalHandler(message.Type, context, message.Text);
    }
    Held.clear();
}

// Runs inside the application object's constructor once the platform is open.
void ReleaseStartupMessages() {
    const std::lock_guard lock(HeldLock);
    ReleaseHeld();
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const std::lock_guard lock(HeldLock);
    const auto copy = [](const char* held) { return std::string(held != nullptr ? held : ""); };
    if (type != QtFatalMsg) {
        Held.push_back({type, copy(context.file), copy(context.function), copy(context.category),
                        context.line, text});
        return;
    }

    std::vector<std::string> earlier;
    for (const THeldMessage& message : Held) {
        earlier.push_back(message.Text.toStdString());
    }
    switch (ClassifyStartupFailure(text.toStdString(), earlier)) {
    case TStartupFailure::NoDisplay:
        std::fprintf(stderr, "%s\n", NoDisplayLine().c_str());
        break;
    case TStartupFailure::NoPlatform:
        ReleaseHeld();
        NormalHandler(type, context, text);
        break;
    case TStartupFailure::Other:
        ReleaseHeld();
        NormalHandler(type, context, text);
        return; // Qt aborts, as after any fatal message
    }
    // Qt's objects are half made: nothing of them may run on the way out.
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

void HoldStartupMessages() {
    // Whoever makes Qt's warnings fatal wants its own start-up, unfiltered: a held warning would
    // be lost in the abort.
    if (qEnvironmentVariableIsSet("QT_FATAL_WARNINGS") ||
        qEnvironmentVariableIsSet("QT_FATAL_CRITICALS")) {
        return;
    }
    NormalHandler = qInstallMessageHandler(HoldMessage);
    qAddPreRoutine(ReleaseStartupMessages);
}

} // namespace quorvel
