// The fabric tools area: the "+ Add Fabric" menu with its sources, the hidden file inputs behind
// them, the progress of a choice being added and the notice naming files that were left out.
import { type ChangeEvent, type RefObject, useRef, useState } from 'react';
import { offer } from '../ui';
import type { FabricIntake } from './use-fabric-intake';
import './fabrics.css';

export interface FabricToolsProps {
  intake: FabricIntake;
  /** Camera and cloud drive are offered in a browser only. */
  desktop: boolean;
  /** The sewn-block option belongs to design mode. */
  designMode: boolean;
  /** The cloud drive picker; absent while it is not part of this build. */
  onOpenDrive?: () => void;
  driveImporting?: boolean;
}

const FABRIC_ACCEPT = 'image/jpeg,image/png,image/webp,image/heic,.jpg,.jpeg,.png,.webp,.heic';

interface OptionProps {
  label: string;
  desc: string;
  title: string;
  onChoose?: () => void;
}

function MenuOption({ label, desc, title, onChoose }: OptionProps) {
  const o = offer(onChoose, title);
  return (
    <button type="button" className="add-fabric-option" {...o}>
      <span className="add-fabric-option-label">{label}</span>
      <span className="add-fabric-option-desc">{desc}</span>
    </button>
  );
}

/** Copies the chosen files and empties the input, so that the same files can be chosen again. */
function takeFiles(e: ChangeEvent<HTMLInputElement>): File[] {
  const files = Array.from(e.target.files ?? []);
  e.target.value = '';
  return files;
}

export function FabricTools(props: FabricToolsProps) {
  const { intake, desktop } = props;
  const [open, setOpen] = useState(false);
  const fabricInput = useRef<HTMLInputElement>(null);
  const cameraInput = useRef<HTMLInputElement>(null);
  const sewnInput = useRef<HTMLInputElement>(null);
  const choose = (input: RefObject<HTMLInputElement | null>) => () => {
    setOpen(false);
    input.current?.click();
  };
  const { onOpenDrive } = props;
  const drive =
    onOpenDrive && !props.driveImporting
      ? () => {
          setOpen(false);
          onOpenDrive();
        }
      : undefined;

  const options: (OptionProps & { shown: boolean })[] = [
    {
      label: 'From Files',
      desc: 'Browse your device for images',
      title: 'Upload fabric images (JPG, PNG) from your device',
      onChoose: choose(fabricInput),
      shown: true,
    },
    {
      label: 'Take Photo',
      desc: 'Use your camera to snap a fabric photo',
      title: 'Take a photo of your fabric with your camera',
      onChoose: choose(cameraInput),
      shown: !desktop,
    },
    {
      label: props.driveImporting ? 'Importing...' : 'Google Drive',
      desc: 'Import images from Google Drive',
      title: 'Import fabric photos directly from your Google Drive',
      onChoose: drive,
      shown: !desktop,
    },
    {
      label: 'Sewn Block Photo',
      desc: 'Import a photo of a finished block',
      title: 'Import a photo of a real sewn block',
      onChoose: choose(sewnInput),
      shown: props.designMode,
    },
  ];

  return (
    <div className="fabric-tools">
      <div className="add-fabric-dropdown-wrap">
        <button
          type="button"
          className="btn btn-primary btn-add-fabric"
          title="Upload fabric photos from your computer, Google Drive, or import a sewn block photo"
          aria-expanded={open}
          onClick={() => setOpen(!open)}
        >
          + Add Fabric
        </button>
        {open && (
          <div className="add-fabric-menu">{options.map((o) => o.shown && <MenuOption key={o.desc} {...o} />)}</div>
        )}
      </div>
      <input
        ref={fabricInput}
        type="file"
        className="fabric-photo-input"
        accept={FABRIC_ACCEPT}
        multiple
        hidden
        onChange={(e) => intake.addFabrics(takeFiles(e))}
      />
      <input
        ref={cameraInput}
        type="file"
        className="fabric-camera-input"
        accept="image/*"
        capture="environment"
        hidden
        onChange={(e) => intake.addFabrics(takeFiles(e))}
      />
      <input
        ref={sewnInput}
        type="file"
        className="sewn-block-input"
        accept="image/*"
        multiple
        hidden
        onChange={(e) => intake.addSewnBlocks(takeFiles(e))}
      />
      {intake.progress && (
        <div className="fabric-intake-progress" role="status">
          <span>
            Adding photos… {intake.progress.done} of {intake.progress.total}
          </span>
          <progress max={intake.progress.total} value={intake.progress.done} />
        </div>
      )}
      {intake.notice && (
        <div className="fabric-intake-notice" role="alert">
          <span>{intake.notice}</span>
          <button type="button" className="link-button" title="Dismiss" onClick={intake.dismissNotice}>
            ×
          </button>
        </div>
      )}
    </div>
  );
}
