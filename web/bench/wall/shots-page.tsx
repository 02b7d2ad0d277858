// A demo wall for screenshots: the layout, size, sashing and borders read from the address, the
// blocks of several templates turned and flipped, every region given a fabric. It only draws.
import { findTemplate } from '../../src/catalogue';
import { DesignWall, OnPointWall } from '../../src/wall';
import { demoBlocks, readParams } from './demo-wall';
import { benchFabrics } from './fabrics';

const ignore = () => {};

export function ShotsPage() {
  const params = readParams(location.search);
  const fabrics = benchFabrics();
  const wall = {
    ...params.wall,
    blocks: demoBlocks(params.wall, fabrics, (id) => findTemplate(id)?.regions.map((r) => r.id) ?? []),
  };
  const props = {
    wall,
    fabrics,
    selectedBlockId: null,
    selectedRegionId: null,
    selectedTemplateId: null,
    selectedFabricId: null,
    onClickRegion: ignore,
    onClickBlock: ignore,
    onPlaceBlock: ignore,
    onSwapBlocks: ignore,
  };
  return (
    <main className="shots">
      <div className="shots-wall-box" style={{ width: params.width, height: params.height }}>
        {wall.layout === 'on-point' ? (
          <OnPointWall {...props} onSetSettingFabric={ignore} />
        ) : (
          <DesignWall {...props} onRemoveBlock={ignore} />
        )}
      </div>
    </main>
  );
}
