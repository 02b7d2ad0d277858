// The shared-design banners at the top of the centre panel. Title and author come from another
// user's record and are drawn as text only.
import type { SharedBanner } from '../use-start-links';

interface SharedBannersProps {
  loading: boolean;
  banner: SharedBanner | null;
  onDismiss: () => void;
}

export function SharedBanners({ loading, banner, onDismiss }: SharedBannersProps) {
  return (
    <>
      {loading && (
        <div className="shared-banner" role="status">
          Loading shared design...
        </div>
      )}
      {banner && (
        <div className="shared-banner" role="status">
          Viewing shared design: <strong>{banner.title}</strong> by {banner.authorName}
          <button type="button" className="btn btn-sm shared-banner-dismiss" onClick={onDismiss}>
            Dismiss
          </button>
        </div>
      )}
    </>
  );
}
