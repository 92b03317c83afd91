#pragma once

// Points the hooks of the lower core folders at the modules above them that
// own what they need: the model's parameter-change path, mouse preferences,
// init program, category labels and edit buffer, and the clock follower's
// sequence length. Called once at set-up, and by every test fixture.
namespace CoreHooks {

void install();

}
