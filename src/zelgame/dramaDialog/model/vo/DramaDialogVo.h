// One line of a story conversation.
#pragma once

#include <string>

#include "zelgame/dramaDialog/DramaDialogEvents.h"

class DramaDialogVo {
public:
    /// A serial number tells lines apart, also two made from equal records.
    DramaDialogVo(Event::DramaDialogLine line, int serial) : _line(std::move(line)), _serial(serial) {}

    int getSerial() const { return _serial; }
    int getLanId() const { return _line.lanId; }
    /// The player's name stands in for "{100}".
    std::string getText() const;
    int getHeadPicId() const { return _line.picId; }
    int getRightHeadPicId() const { return _line.rightPicId; }
    const std::string& getAudioEffect() const { return _line.audio; }
    int getNameId() const { return _line.nameId; }
    std::string getNameText() const;
    int getRightNameId() const { return _line.rightNameId; }
    std::string getRightNameText() const;
    const std::string& getBgName() const { return _line.bgName; }
    int getLanCount() const { return _line.lanCount; }
    int getBubbleId() const { return _line.bubbleId; }
    bool isAviliableBySex(int sex) const;

private:
    Event::DramaDialogLine _line;
    int _serial;
};
