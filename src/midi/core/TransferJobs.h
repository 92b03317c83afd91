#pragma once

#include <functional>

// The job numbers of the bank receive and transmit windows: 1-5 one user
// bank, 6-10 one factory bank, 11 every user bank, 12 every factory bank.
namespace TransferJobs {

constexpr int AllUserBanks = 11;
constexpr int AllFactoryBanks = 12;

constexpr bool userBankJob(int job)
{
    return job >= 1 && job <= 5;
}

constexpr bool factoryBankJob(int job)
{
    return job >= 6 && job <= 10;
}

// What a program dump that arrives during a bank receive is to the receive:
// the answer to its request, one more answer to a request it sent twice, or a
// dump it did not ask for.
enum class ReceivedDump { Asked, Repeated, Unasked };

// Installed by the receive window, which judges each program dump by its
// slot while it is open. Without one every dump counts as asked.
inline std::function<ReceivedDump(int bank, int program)> judgeReceivedDump;

}
