#pragma once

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

}
