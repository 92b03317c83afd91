#pragma once

class Program;

// A sound tool replaces the whole edit buffer (a morph step, an audition).
// The first replacement of a gesture records one undo snapshot of the
// user's program; later steps of the same gesture record none. The send
// runs under the re-entry guard, so nothing it displays is echoed.
namespace EditBufferGesture {

constexpr int MorphKey = 15102;
constexpr int AuditionKey = 15103;

void replaceEditBuffer(const Program &program, int undoKey);

}
