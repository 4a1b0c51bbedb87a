#pragma once
// The two sides of the program, which share no records: the W-2 side
// (employers, their employees and W-2s) and the 1099 side (payers, their
// payees and 1099 forms). What both sides run (the department question, the
// state returns and dialogues, the print prompts) words or fills a field
// the side's own way by it.
namespace tw {

enum class Side { W2, F1099 };

}  // namespace tw
