// One user-defined voice command, shared by the custom-command grammar and the commands
// made from it (std::shared_ptr<CustomCommandRecord>). Its fields come with the
// custom-commands file.
#pragma once

struct CustomCommandRecord {};
