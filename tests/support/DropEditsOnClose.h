#pragma once
// While it lives, the question a window asks before dropping unsaved edits ("File has not been
// saved. Do you wish to exit?") is answered Yes, and any other box Cancel: for a test's cleanup,
// which closes the windows its cases left with edits typed and not saved.

#include "platform/ui/ShowMessage.h"

class DropEditsOnClose final : public MessageService {
public:
    DropEditsOnClose() : previous_(SetMessageService(this)) {}
    ~DropEditsOnClose() override { SetMessageService(previous_); }
    DropEditsOnClose(const DropEditsOnClose&) = delete;
    DropEditsOnClose& operator=(const DropEditsOnClose&) = delete;

    int show(const QString& prompt, int, const QString&) override
    {
        return prompt == QLatin1String("File has not been saved. Do you wish to exit?") ? MessageResult::Yes
                                                                                        : MessageResult::Cancel;
    }

private:
    MessageService* previous_;
};
