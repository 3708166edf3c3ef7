// The map window: the scene map, on which the player picks a place to walk or fly to, and the world map.
#pragma once

#include <memory>
#include <string>

#include "core/mvc/BaseView.h"
#include "layout/Map.h"
#include "zelgame/minimap/view/WorldMapPage.h"

struct SceneRow;

class MiniMapView : public View<layout::Map> {
public:
    explicit MiniMapView(const ViewContext& context);
    ~MiniMapView() override;

    void active();
    void deactive() override;

    /// Shows the current map's picture and all of its marks.
    void refleshMapImg();
    void refleshWorldMap();
    void pointMoveTo(engine::Vec2 point);

private:
    enum class Search { Closed, Npcs, MonsterSpots };
    struct SceneMap;

    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onUpdate(double seconds) override;
    void showTab(bool isWorld, const std::string& title);

    void toggleSearch(Search search);
    void refleshSearchView();
    void addSearchCell(const std::string& name, engine::Vec2 point, bool isRecommended);

    void refreshIsCheck();
    void walkTo(engine::Vec2 point);
    void flyTo(engine::Vec2 point);
    void flyShoesNotEnough(engine::Vec2 point);

    WorldMapPage _world{_ui};
    /// While the window is open.
    std::unique_ptr<SceneMap> _sceneMap;
    Search _search = Search::Closed;
};
