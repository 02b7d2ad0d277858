// The shared-design banners at the top of the centre panel. Title and author come from another
// user's record and are drawn as text only.
import type { SharedBanner } from '../wiring/use-start-links';

interface SharedBannersProps {
  loading: boolean;
  banner: SharedBanner | null;
  onDismiss: () => void;
  /** Why a shared design was refused, while the user has not dismissed it. */
  refusal: string | null;
  onDismissRefusal: () => void;
}

export function SharedBanners({ loading, banner, onDismiss, refusal, onDismissRefusal }: SharedBannersProps) {
  return (
    <>
      {loading && (
        <div className="shared-banner" role="status">
          Loading shared design...
        </div>
      )}
      {refusal && (
        <div className="shared-banner shared-banner-refused" role="alert">
          <span>{refusal}</span>
          <button type="button" className="btn btn-sm shared-banner-dismiss" onClick={onDismissRefusal}>
            Dismiss
          </button>
        </div>
      )}
      {banner && (
        <div className="shared-banner" role="status">
          Viewing shared design:{' '}
          <strong>
            <bdi>{banner.title}</bdi>
          </strong>{' '}
          by <bdi>{banner.authorName}</bdi>
          <button type="button" className="btn btn-sm shared-banner-dismiss" onClick={onDismiss}>
            Dismiss
          </button>
        </div>
      )}
    </>
  );
}
