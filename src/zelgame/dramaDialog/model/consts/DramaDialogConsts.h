// The kinds of the story's dialogue windows, and who a line is for.
#pragma once

namespace DramaDialogConsts {

namespace ViewType {
enum : int { Dialog = 1, Black = 2, Story = 3, Comic = 4 };
}

namespace SexLimit {
enum : int { None = 0, Mon = 1, Woman = 2 };
}

}  // namespace DramaDialogConsts
