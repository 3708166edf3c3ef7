// The return flag of the field's windows: one opened from the field's main window opens it again when its own close
// button closes it; going from it to the field does not.
#pragma once

class BaseView;

class FieldReturnFlag {
public:
    void set(bool returnsToMain) { _returnsToMain = returnsToMain; }
    bool returnsToMain() const { return _returnsToMain; }
    /// Closes the window, then reopens the field's main window when the flag is set.
    void closeFrom(BaseView& view) const;
    /// Closes the window and the field's main window, as going into the field does.
    static void closeBoth(BaseView& view);

private:
    bool _returnsToMain = false;
};
